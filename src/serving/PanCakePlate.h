#pragma once
#include "serving/DishPlate.h"

namespace zestoria {

// The pancake plate: a pancake with its sauce (slot 4), products "P1" and "P2".
// A member of the dish-plate family (see DishPlate).
class PanCakePlate final : public DishPlate {
  Z_COMPONENT(PanCakePlate)

 public:
  PanCakePlate() : DishPlate(Kind::PanCake) {}

  bool canAd_AdOnOf2() const { return canTake(4); }  // the pancake sauce
  void adAdOn4(GameObject* addOn) { take(4, addOn); }
};

}  // namespace zestoria
