#include "serving/MandiPlate.h"

#include "cooking/MandiMeat.h"
#include "platform/GameObject.h"

namespace zestoria {

// Told apart by the cooked item's class, which is what its scene tag says.
void MandiPlate::placeItem(GameObject* item) {
  if (!item) return;
  if (item->getComponent<MandiMeat>()) {
    placeCookedItem(item, isMeatPlaced, false);
    return;
  }
  placeCookedItem(item, isMainItemPlaced, false);
  if (isMainItemPlaced) isRicePlaced = true;
}

}  // namespace zestoria
