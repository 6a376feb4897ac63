#pragma once
#include "serving/DishPlate.h"

namespace zestoria {

// The cake plate: an oven cake with a cream (slot 1) and a topping (slot 2), each laid right above
// the cake, products "C1" to "C12". Every tap hides the hint, and every reset asks for the coffee step.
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
