#pragma once
#include <string>

#include "platform/Ref.h"
#include "serving/DishPlate.h"

namespace zestoria {

class Image;

// The fried-fish (and hot-dog) plate. First version: the shared design with its key, names, product
// id and hint; its sauce slot (slot 3) and the long plate picture of the fish's top tier. Hot-dog buns
// reach it through the base's placeBun.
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
