#pragma once
#include "serving/DishPlate.h"

namespace zestoria {

// The fried-rice plate: fried rice, drawn below its sauce (slot 2) and salad (slot 3), products "B1_0"
// to "B3_0". A binned fried-rice plate counts only as a bonus-level drop.
// A member of the dish-plate family (see DishPlate).
class ChiniesRicePlate final : public DishPlate {
  Z_COMPONENT(ChiniesRicePlate)

 public:
  ChiniesRicePlate() : DishPlate(Kind::ChiniesRice) {}

  bool canAdOnAdded() const { return canTake(2); }   // the sauce
  bool canAd_AdOnOf2() const { return canTake(3); }  // the salad
  void adAdOn2(GameObject* addOn) { take(2, addOn); }
  void adAdOn3(GameObject* addOn) { take(3, addOn); }
};

}  // namespace zestoria
