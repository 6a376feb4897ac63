#pragma once
#include "serving/DishPlate.h"
#include "serving/PlateManager.h"

namespace zestoria {

// The poori plate, a dish of two cooked items: the poori (its main item) and the bhaji, in either
// order. The poori lies on its own picture; the bhaji is shown by its overlay. The routing fills the
// sauce slot (slot 2) through commonThings, the onion bowls the onion slot (slot 3).
// A member of the dish-plate family (see DishPlate).
class PooriPlate final : public DishPlate {
  Z_COMPONENT(PooriPlate)

 public:
  PooriPlate() : DishPlate(Kind::Poori) {}

  bool isBhajiPlaced = false;

  void placeBhaji(GameObject* bhaji) { placeCookedItem(bhaji, isBhajiPlaced, false, SetDown{}); }
  void adAdOn3(GameObject* addOn) { take(3, addOn); }  // the cut onion

 protected:
  // The sauce level's hint follows every placement once both cooked items are on.
  void placementStarts() override {
    if (isMainItemPlaced && isBhajiPlaced && plateManager) plateManager->sendTutorialStep("B2_1", kSauceLevel);
  }
  void clearKindFlags() override { isBhajiPlaced = false; }

 private:
  static constexpr int kSauceLevel = 47;
};

}  // namespace zestoria
