#pragma once
#include "stations/JugGlass.h"

namespace zestoria {

class GlassHolderManager;

// A lemon-drink glass ("D6") beside the lemon-drink jug. Once served it asks, 6.5 s later, for the soup step,
// but only while the hub has a soup bowl shown: where no soup stands the hint would be spent for nothing.
class LemonDrinkGlass final : public JugGlass {
  Z_COMPONENT(LemonDrinkGlass)

 public:
  Ref<GlassHolderManager> glassHolderManager;

  void awake() override;
  void SoupTutorial();  // run by a delayed call by name

 protected:
  const Row& row() const override;
  void requestFill() override;
  void offer() override;
  void afterServedReset() override;
  void beforeServedReset() override;
};

}  // namespace zestoria
