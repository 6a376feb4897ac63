#pragma once
#include <string>

#include "stations/JugGlass.h"

namespace zestoria {

class WafleHolderManager;
class WafleJuicer;

// A waffle ("W1") on its iron. A tap on the raw waffle closes the iron and cooks it (the iron is
// picked by this object's tag, "wafle1" to "wafle3"); a tap on the cooked waffle serves it. Once
// served it is raw again and waits for the next tap. Its child 0 shows the waffle, raw or cooked.
//
// The auto-serve boost only takes over serving: a raw waffle keeps taking its cook tap, or the
// waffle orders could not be met while the boost lasts.
class Wafle final : public JugGlass {
  Z_COMPONENT(Wafle)

 public:
  Ref<WafleHolderManager> glassHolderManager;
  Ref<WafleJuicer> juicer;      // its iron, whose picture the cook tap closes
  std::string WafleKAchaImage;  // the raw waffle

  void upgradeItem() override;
  void onPointerClick() override;

 protected:
  const Row& row() const override;
  void requestFill() override;
  void offer() override;
  void beforeServedReset() override;
  void afterServedReset() override;
};

}  // namespace zestoria
