#pragma once
#include "serving/DishPlate.h"

namespace zestoria {

// The cake plate. First version: the shared design with its key, names and product id; its cream
// (slot 1) and topping (slot 2) slots.
// A member of the dish-plate family (see DishPlate).
class CakePlate final : public DishPlate {
  Z_COMPONENT(CakePlate)

 public:
  CakePlate() : DishPlate(Kind::Cake) {}

  bool canAdOnAdded() const { return canTake(1); }   // a cream
  bool canAdOn2Added() const { return canTake(2); }  // a topping
  void adAdOn1(GameObject* addOn) { take(1, addOn); }
  void adAdOn2(GameObject* addOn) { take(2, addOn); }
};

}  // namespace zestoria
