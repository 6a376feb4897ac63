#pragma once
#include "serving/DishPlate.h"

namespace zestoria {

// The prawn plate: a boiled prawn with its oranges (slot 1) and salad (slot 2), products "L1" to
// "L3". Slot 3 has no source.
// A member of the dish-plate family (see DishPlate).
class GhinghaPlate final : public DishPlate {
  Z_COMPONENT(GhinghaPlate)

 public:
  GhinghaPlate() : DishPlate(Kind::Ghingha) {}

  bool canAdOnAdded() const { return canTake(1); }   // the oranges
  bool canAdOn2Added() const { return canTake(2); }  // the salad
  bool canAd_AdOnOf1() const { return canTake(3); }
  void adAdOn1(GameObject* addOn) { take(1, addOn); }
  void adAdOn2(GameObject* addOn) { take(2, addOn); }
  void adAdOn3(GameObject* addOn) { take(3, addOn); }
};

}  // namespace zestoria
