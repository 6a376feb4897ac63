#pragma once
#include "serving/DishPlate.h"

namespace zestoria {

// The gol-gappa plate. First version: the shared design with its key, names and product id; its
// water (slot 1) and curd (slot 2) slots.
// A member of the dish-plate family (see DishPlate).
class GolGappayPlate final : public DishPlate {
  Z_COMPONENT(GolGappayPlate)

 public:
  GolGappayPlate() : DishPlate(Kind::GolGappay) {}

  bool canAdOnAdded() const { return canTake(1); }   // the water
  bool canAdOn2Added() const { return canTake(2); }  // the curd
  void adAdOn1(GameObject* addOn) { take(1, addOn); }
  void adAdOn2(GameObject* addOn) { take(2, addOn); }
};

}  // namespace zestoria
