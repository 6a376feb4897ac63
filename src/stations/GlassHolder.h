#pragma once
#include "platform/Ref.h"
#include "stations/DrinkHolder.h"

namespace zestoria {

// A generic holder slot for a machine's drink. No scene, station or hub uses it: it opens with the
// slot step of the juice, waffle or coffee glasses, and serves its drink by itself only while the
// stored auto-serve flag is on.
class GlassHolder final : public DrinkHolder {
  Z_COMPONENT(GlassHolder)

 public:
  GlassHolder();

  Ref<GameObject> glassOnPlace;  // the parked drink, or none

  void placeGlassOnPosition(GameObject* glass) { park(glass); }
  void serveItemAuto();
  void autoServePowerUpisActive() { autoServeParked(); }

 protected:
  Ref<GameObject>& parkedDrink() override { return glassOnPlace; }
  void takeDrink(GameObject*) override {}
  void autoStep() override { serveItemAuto(); }
  bool slotBought() const override;
};

}  // namespace zestoria
