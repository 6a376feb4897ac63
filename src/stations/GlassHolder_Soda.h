#pragma once
#include "platform/Ref.h"
#include "stations/DrinkHolder.h"

namespace zestoria {

class GlassHolderManager;

// One holder slot of the soda fountain; it parks one drink until it is served.
class GlassHolder_Soda final : public DrinkHolder {
  Z_COMPONENT(GlassHolder_Soda)

 public:
  GlassHolder_Soda();

  Ref<GlassHolderManager> glassHolderManager;
  Ref<GameObject> glassOnPlace;  // the parked drink, or none

  void placeGlassOnPosition(GameObject* glass);
  void serveReadyItems() { serveParked(); }
  void autoServePowerUpisActive() { autoServeParked(); }

 protected:
  Ref<GameObject>& parkedDrink() override { return glassOnPlace; }
  void takeDrink(GameObject* glass) override;
  void autoStep() override { serveReadyItems(); }
};

}  // namespace zestoria
