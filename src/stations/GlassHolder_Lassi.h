#pragma once
#include "platform/Ref.h"
#include "stations/DrinkHolder.h"

namespace zestoria {

class IndianDishesHolderManager;

// One holder slot of the lassi pot; it parks one drink until it is served.
class GlassHolder_Lassi final : public DrinkHolder {
  Z_COMPONENT(GlassHolder_Lassi)

 public:
  GlassHolder_Lassi();

  Ref<IndianDishesHolderManager> indianDishesHolderManager;
  Ref<GameObject> glassOnPlace;  // the parked drink, or none

  void placeLassiOnPosition(GameObject* glass);
  void serveItemAuto() { serveParked(); }
  void autoServePowerUpisActive() { autoServeParked(); }

 protected:
  Ref<GameObject>& parkedDrink() override { return glassOnPlace; }
  void takeDrink(GameObject* glass) override;
  void autoStep() override { serveItemAuto(); }
};

}  // namespace zestoria
