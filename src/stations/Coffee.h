#pragma once
#include "stations/JugGlass.h"

namespace zestoria {

class CoffeHolderManager;

// A coffee mug ("D2") beside the coffee jug. A served mug comes back invisible (scale 0) and pops back
// at the end of its next fill; serving one asks for the waffle step 5 s later. Mugs never auto-serve.
class Coffee final : public JugGlass {
  Z_COMPONENT(Coffee)

 public:
  Ref<CoffeHolderManager> glassHolderManager;

  void awake() override;
  void ShowWafleTutorial();  // run by a delayed call by name

 protected:
  const Row& row() const override;
  void requestFill() override;
  void offer() override;
  void afterServedReset() override;
  void beforeServedReset() override;
};

}  // namespace zestoria
