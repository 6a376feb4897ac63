#pragma once
#include <cstdint>

#include "stations/FlipBookMachine.h"

namespace zestoria {

// The sugar-cane juice machine.
class SugerCaneMachine final : public FlipBookMachine {
  Z_COMPONENT(SugerCaneMachine)

 public:
  SugerCaneMachine();

  Ref<GameObject> glass;       // the template drink (it carries a SugerCan_JuiceGlass); only cloned
  Ref<GameObject> glassClone;  // the drink made last
  int32_t glassToMake = 1;      // drinks per run, by tier

 protected:
  GameObject* templateDrink() const override { return glass.get(); }
  Ref<GameObject>& lastClone() override { return glassClone; }
  int32_t& drinksToMake() override { return glassToMake; }
  void refreshTemplate() override;
  void send(GameObject* drink) override;
};

}  // namespace zestoria
