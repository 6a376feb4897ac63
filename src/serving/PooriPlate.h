#pragma once
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "serving/AdOn4_2.h"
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
  // The cut onion, which leaves its bowl's picture for the board's plate picture.
  void adAdOn3(GameObject* addOn) {
    if (auto* onion = addOn ? addOn->getComponent<AdOn4_2>() : nullptr)
      if (auto* picture = addOn->getComponent<Image>()) {
        picture->setSprite(onion->vegiPlateImage);
        picture->setNativeSize();
      }
    take(3, addOn);
  }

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
