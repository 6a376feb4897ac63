#pragma once
#include "stations/JugGlass.h"

namespace zestoria {

class GlassHolderManager;

// A breakfast coffee cup ("D4"). The breakfast coffee jug pours into its own cup picture; the cup itself
// grows into view at the end of the fill. Its content (child 0) stays at scale 0.
class CoffeeGlass final : public JugGlass {
  Z_COMPONENT(CoffeeGlass)

 public:
  Ref<GlassHolderManager> glassHolderManager;

  void upgradeItem() override;

 protected:
  const Row& row() const override;
  void requestFill() override;
  void offer() override;
  void afterServedReset() override;
};

}  // namespace zestoria
