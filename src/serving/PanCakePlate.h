#pragma once
#include "serving/DishPlate.h"

namespace zestoria {

// The pancake plate. First version: the shared design with its key, names and product id; its sauce
// slot (slot 4).
// A member of the dish-plate family (see DishPlate).
class PanCakePlate final : public DishPlate {
  Z_COMPONENT(PanCakePlate)

 public:
  PanCakePlate() : DishPlate(Kind::PanCake) {}

  bool canAd_AdOnOf2() const { return canTake(4); }  // the pancake sauce
  void adAdOn4(GameObject* addOn) { take(4, addOn); }
};

}  // namespace zestoria
