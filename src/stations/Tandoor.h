#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "stations/IndianDishMaker.h"

namespace zestoria {

// The tandoor, which bakes naan on a tap; the naan inside the oven runs a one-pass flip-book while it
// bakes, and the tier gives 1 to 3 naan a making.
class Tandoor final : public IndianDishMaker {
  Z_COMPONENT(Tandoor)

 public:
  Tandoor();

  Ref<GameObject> nan;           // the template naan; only copied
  Ref<GameObject> nanInTandoor;  // the naan shown inside the oven while baking
  Ref<GameObject> nanClone;      // the copy made last
  RoutineHandle nanMakingCoroutine;
  int32_t nanToMake = 1;
  std::vector<std::string> nanAnimationImages;  // the baking frames on nanInTandoor

  Routine nanAnimation() { return flipBook(nanInTandoor, nanAnimationImages); }
  void upgradeItem() { upgradeByTier(nanToMake); }

 protected:
  GameObject* templateDish() const override { return nan.get(); }
  Ref<GameObject>& lastClone() override { return nanClone; }
  int32_t dishesToMake() const override { return nanToMake; }
  RoutineHandle& makingRoutine() override { return nanMakingCoroutine; }
  Routine whileMaking() override { return nanAnimation(); }
  void showMaking(bool shown) override;
};

}  // namespace zestoria
