#pragma once
#include "serving/DishPlate.h"

namespace zestoria {

// The shashlik plate: the shashlik with its onion salad (slot 1) and BBQ sauce (slot 3) slots. The
// sauce is drawn under everything else.
// A member of the dish-plate family (see DishPlate).
class ShashlikPlate final : public DishPlate {
  Z_COMPONENT(ShashlikPlate)

 public:
  ShashlikPlate() : DishPlate(Kind::Shashlik) {}

  bool canAdOnAdded() const { return canTake(1); }   // the onion salad
  bool canAd_AdOnOf1() const { return canTake(3); }  // the BBQ sauce
  void adAdOn1(GameObject* addOn) { take(1, addOn); }
  void adAdOn3(GameObject* addOn) { take(3, addOn); }
};

}  // namespace zestoria
