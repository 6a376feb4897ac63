#pragma once
#include "serving/DishPlate.h"

namespace zestoria {

// The shawarma plate, a dish of two cooked items: the bread (its main item), then the meat. It is
// served only with both. The sauce (slot 1) and fries (slot 3) slots; the fries from the source
// need only the bread. The plate lists no name of its own.
// A member of the dish-plate family (see DishPlate).
class ShawarmaPlate final : public DishPlate {
  Z_COMPONENT(ShawarmaPlate)

 public:
  ShawarmaPlate() : DishPlate(Kind::Shawarma) {}

  bool isBreadPlaced = false;
  bool isMeatPlaced = false;

  // The bread or the meat.
  void placeItem(GameObject* item) override;
  bool canAdOnAdded() const { return canTake(1); }   // the sauce
  bool canAd_AdOnOf3() const { return canTake(3); }  // the fries
  void adAdOn1(GameObject* addOn) { take(1, addOn); }
  void adAdOn3(GameObject* addOn) { take(3, addOn); }

 protected:
  bool readyToServe() const override { return isMainItemPlaced && isMeatPlaced; }
  void clearKindFlags() override { isBreadPlaced = isMeatPlaced = false; }
};

}  // namespace zestoria
