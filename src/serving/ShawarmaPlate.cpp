#include "serving/ShawarmaPlate.h"

#include "cooking/ShawarmaMeat.h"
#include "platform/GameObject.h"

namespace zestoria {

// Told apart by the cooked item's class, which is what its scene tag says.
void ShawarmaPlate::placeItem(GameObject* item) {
  if (!item) return;
  if (item->getComponent<ShawarmaMeat>()) {
    placeCookedItem(item, isMeatPlaced, false);
    return;
  }
  placeCookedItem(item, isMainItemPlaced, false);
  if (isMainItemPlaced) isBreadPlaced = true;
}

}  // namespace zestoria
