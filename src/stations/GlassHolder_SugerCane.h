#pragma once
#include "platform/Ref.h"
#include "stations/DrinkHolder.h"

namespace zestoria {

class IndianDishesHolderManager;

// One holder slot of the sugar-cane machine; it parks one drink until it is served.
class GlassHolder_SugerCane final : public DrinkHolder {
  Z_COMPONENT(GlassHolder_SugerCane)

 public:
  GlassHolder_SugerCane();

  Ref<IndianDishesHolderManager> indianDishesHolderManager;
  Ref<GameObject> glassOnPosition;  // the parked drink, or none

  void placeGlassiOnPosition(GameObject* glass);
  void serveItemAuto() { serveParked(); }
  void autoServePowerUpisActive() { autoServeParked(); }

 protected:
  Ref<GameObject>& parkedDrink() override { return glassOnPosition; }
  void takeDrink(GameObject* glass) override;
  void autoStep() override { serveItemAuto(); }
};

}  // namespace zestoria
