#include "serving/ShawarmaPlate.h"

#include "cooking/ShawarmaMeat.h"
#include "platform/GameObject.h"
#include "platform/Image.h"

namespace zestoria {
namespace {

void hidePicture(GameObject* object) {
  if (!object) return;
  if (Image* picture = object->getComponent<Image>()) {
    picture->setColor(Color::white());
    picture->setAlpha(0);
  }
}

}  // namespace

// Told apart by the cooked item's class, which is what its scene tag says.
void ShawarmaPlate::placeItem(GameObject* item) {
  if (!item) return;
  if (!item->getComponent<ShawarmaMeat>()) {
    placeCookedItem(item, isMainItemPlaced, false);
    if (isMainItemPlaced) isBreadPlaced = true;
    return;
  }
  // The meat's plate picture shows the filled bread, so the bread and what the stove showed of the
  // meat go out of sight; the meat's own picture never does.
  GameObject* stove = item->parent();
  GameObject* stoveLook = stove ? stove->child(0) : nullptr;
  if (stoveLook == item) stoveLook = nullptr;
  placeCookedItem(item, isMeatPlaced, false);
  if (!isMeatPlaced) return;  // not taken: it stays on its stove as it was
  hidePicture(stoveLook);
  if (GameObject* holder = parentOfItems.get())
    if (GameObject* bread = holder->child(0); bread != item) hidePicture(bread);
}

}  // namespace zestoria
