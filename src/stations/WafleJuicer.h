#pragma once
#include <string>

#include "stations/JugStation.h"

namespace zestoria {

// One waffle iron. A tap on its raw waffle closes it and cooks the waffle for the stored waffle time
// plus 1 s (the timer fills in the stored time); the cooked waffle is then shown on the open iron.
// The iron's open or closed picture is the image of the parent of its drawn object.
class WafleJuicer final : public JugStation {
  Z_COMPONENT(WafleJuicer)

 public:
  std::string CloseWafleImage;  // the closed iron

  void jugFillGlass(GameObject* waffle) { request(waffle); }
  void showClosed();

 protected:
  const Row& row() const override;
  float fillSeconds() const override;
  void rise(JugGlass& waffle, float seconds, std::function<void()> done) override;
  void onSettled(JugGlass& waffle) override;
  void reportFilled(JugGlass& waffle) override;

 private:
  void showIron(const std::string& sprite);
};

}  // namespace zestoria
