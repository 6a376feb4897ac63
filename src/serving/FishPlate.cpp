/*
 * Puts the configured long picture on the plate's image and on the first child's, skipping
 * whichever is absent.
 */
#include "serving/FishPlate.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"

namespace zestoria {

void FishPlate::changeImageToLongPlate() {
  if (plateImage.empty()) {
    Log::error(str("FishPlate: '", gameObject()->name(), "' has no long plate picture; it keeps its own."));
    return;
  }
  if (Image* plate = defaultPlate.get()) {
    plate->setSprite(plateImage);
    // Takes the new sprite's own size; otherwise it would be drawn stretched into the old
    // rectangle.
    plate->setNativeSize();
  }
  GameObject* first = gameObject()->child(0);
  if (Image* image = first ? first->getComponent<Image>() : nullptr) {
    image->setSprite(plateImage);
    image->setNativeSize();
  }
}

}  // namespace zestoria
