#pragma once
#include "serving/DishPlate.h"

namespace zestoria {

// The breakfast egg plate: an egg with its bread (slot 1), butter (slot 2) and chicken (slot 3),
// products "E1" to "E3"; the chicken is always drawn on top.
// A member of the dish-plate family (see DishPlate).
class EggPlate final : public DishPlate {
  Z_COMPONENT(EggPlate)

 public:
  EggPlate() : DishPlate(Kind::Egg) {}

  bool canAdOnAdded() const { return canTake(1); }   // the bread
  bool canAdOn2Added() const { return canTake(2); }  // the butter
  bool canAd_AdOnOf1() const { return canTake(3); }  // the chicken
  void adAdOn1(GameObject* addOn) { take(1, addOn); }
  void adAdOn2(GameObject* addOn) { take(2, addOn); }
  void adAdOn3(GameObject* addOn) { take(3, addOn); }
};

}  // namespace zestoria
