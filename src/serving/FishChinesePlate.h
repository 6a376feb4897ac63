#pragma once
#include "serving/DishPlate.h"

namespace zestoria {

// The breakfast-fish plate: a breakfast fish with its ketchup (slot 3), salad (slot 4) and mustard
// (slot 5), product "F4".
// A member of the dish-plate family (see DishPlate).
class FishChinesePlate final : public DishPlate {
  Z_COMPONENT(FishChinesePlate)

 public:
  FishChinesePlate() : DishPlate(Kind::FishChinese) {}

  bool canAd_AdOnOf1() const { return canTake(3); }  // the ketchup
  bool canAd_AdOnOf2() const { return canTake(4); }  // the salad
  bool canAd_AdOnOf5() const { return canTake(5); }  // the mustard
  void adAdOn3(GameObject* addOn) { take(3, addOn); }
  void adAdOn4(GameObject* addOn) { take(4, addOn); }
  void adAdOn5(GameObject* addOn) { take(5, addOn); }
};

}  // namespace zestoria
