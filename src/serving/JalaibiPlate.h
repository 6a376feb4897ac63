#pragma once
#include "serving/DishPlate.h"

namespace zestoria {

// The jalebi plate: the jalebi, handed on by a syrup bowl, with its kheer (slot 1) and gulab-jamun
// (slot 3) slots. The jalebi lies on its own picture, which turns from the bowl's to the plate's.
// A member of the dish-plate family (see DishPlate).
class JalaibiPlate final : public DishPlate {
  Z_COMPONENT(JalaibiPlate)

 public:
  JalaibiPlate() : DishPlate(Kind::Jalaibi) {}

  bool canAdOnAdded() const { return canTake(1); }   // the kheer
  bool canAd_AdOnOf3() const { return canTake(3); }  // the gulab jamun
  void adAdOn1(GameObject* addOn) { take(1, addOn); }
  void adAdOn3(GameObject* addOn) { take(3, addOn); }
};

}  // namespace zestoria
