#pragma once
#include <cstdint>

#include "stations/FlipBookMachine.h"

namespace zestoria {

// The coffee machine (its time is the sugar-cane machine's stored time).
class CoffeeMachine final : public FlipBookMachine {
  Z_COMPONENT(CoffeeMachine)

 public:
  CoffeeMachine();

  Ref<GameObject> CoffeeCup;       // the template drink (it carries a CoffeeCup); only cloned
  Ref<GameObject> CoffeeCupClone;  // the drink made last
  int32_t coffeeCupToMake = 1;      // drinks per run, by tier

 protected:
  GameObject* templateDrink() const override { return CoffeeCup.get(); }
  Ref<GameObject>& lastClone() override { return CoffeeCupClone; }
  int32_t& drinksToMake() override { return coffeeCupToMake; }
  void refreshTemplate() override;
  void send(GameObject* drink) override;
};

}  // namespace zestoria
