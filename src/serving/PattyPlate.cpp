#include "serving/PattyPlate.h"

#include "platform/GameObject.h"

namespace zestoria {

void PattyPlate::placeItem(GameObject* item) {
  if (!item) return;
  DishPlate::placeItem(item);
  if (!isMainItemPlaced) return;  // not taken
  if (BunTop) BunTop->setActive(false);
  if (BunBottom) BunBottom->setActive(false);
}

}  // namespace zestoria
