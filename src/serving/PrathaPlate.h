#pragma once
#include "serving/DishPlate.h"

namespace zestoria {

// The paratha plate, a dish of two cooked items: the paratha (its main item) and the kebab, in either
// order. The paratha and the kebab are shown by their overlays; the
// sauce (slot 2) and salad (slot 3) slots wait for the kebab.
// A member of the dish-plate family (see DishPlate).
class PrathaPlate final : public DishPlate {
  Z_COMPONENT(PrathaPlate)

 public:
  PrathaPlate() : DishPlate(Kind::Pratha) {}

  bool isKababPlaced = false;

  void placeKabab(GameObject* kabab) { placeCookedItem(kabab, isKababPlaced, false, SetDown{}); }
  bool canAdOnAdded() const { return canTake(2) && isKababPlaced; }   // the sauce
  bool canAd_AdOnOf3() const { return canTake(3) && isKababPlaced; }  // the salad
  void adAdOn2(GameObject* addOn) { take(2, addOn); }
  void adAdOn3(GameObject* addOn) { take(3, addOn); }

 protected:
  void clearKindFlags() override { isKababPlaced = false; }
};

}  // namespace zestoria
