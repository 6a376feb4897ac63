#pragma once
#include "serving/DishPlate.h"

namespace zestoria {

// The dosa plate: a dosa with its salad (slot 1) and sauce (slot 3), products "A1_1" to "A3_1".
// A member of the dish-plate family (see DishPlate).
class DosaPlate final : public DishPlate {
  Z_COMPONENT(DosaPlate)

 public:
  DosaPlate() : DishPlate(Kind::Dosa) {}

  bool canAdOnAdded() const { return canTake(1); }   // the dosa salad
  bool canAd_AdOnOf1() const { return canTake(3); }  // the dosa sauce
  void adAdOn1(GameObject* addOn) { take(1, addOn); }
  void adAdOn3(GameObject* addOn) { take(3, addOn); }
};

}  // namespace zestoria
