#pragma once
#include <cstdint>

#include "stations/IndianDishMaker.h"

namespace zestoria {

// The gol-gappa maker: a tap fills gol-gappa plates while a sound loop plays (the sparkle instead
// under instant cook); the tier gives 1 to 3 plates a making.
class GolGappyMaker final : public IndianDishMaker {
  Z_COMPONENT(GolGappyMaker)

 public:
  GolGappyMaker();

  Ref<GameObject> golGappy;       // the template plate; only copied
  Ref<GameObject> golGappyClone;  // the copy made last
  RoutineHandle golGappyFilingCoroutine;  // the sound loop
  int32_t golGappyToMake = 1;

  // The filling sound at half volume every 0.4 s, until the making ends.
  Routine playSound();
  void upgradeItem() { upgradeByTier(golGappyToMake); }

 protected:
  GameObject* templateDish() const override { return golGappy.get(); }
  Ref<GameObject>& lastClone() override { return golGappyClone; }
  int32_t dishesToMake() const override { return golGappyToMake; }
  RoutineHandle& makingRoutine() override { return golGappyFilingCoroutine; }
  Routine whileMaking() override { return playSound(); }
};

}  // namespace zestoria
