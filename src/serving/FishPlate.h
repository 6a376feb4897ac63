#pragma once
#include <string>

#include "platform/Ref.h"
#include "serving/DishPlate.h"

namespace zestoria {

class Image;

// The fried-fish (and hot-dog) plate: a fried fish with its sauce (slot 3), products "F1" to "F3"; the
// fish lies above a hot-dog bun, which reaches it through the base's placeBun, any number of times.
// At the fish's top tier it shows the long plate picture.
// A member of the dish-plate family (see DishPlate).
class FishPlate final : public DishPlate {
  Z_COMPONENT(FishPlate)

 public:
  FishPlate() : DishPlate(Kind::Fish) {}

  std::string plateImage;   // the long plate picture
  Ref<Image> defaultPlate;  // the picture of the plate

  // Both the plate's picture and its first child's show the long plate.
  void changeImageToLongPlate();

  bool canAd_AdOnOf2() const { return canTake(3); }  // the fish sauce
  void adAdOn3(GameObject* addOn) { take(3, addOn); }
};

}  // namespace zestoria
