#include "stations/HummusHolder.h"

#include "data/GameConstants.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "stations/Hummus.h"

namespace zestoria {

void HummusHolder::upgradeItem() {
  if (Prefs::getInt(GameConstants::upgradeHummusMaking + std::to_string(unlockedNumber), 0) != 1) return;
  isFree = true;
  isLocked = false;
}

void HummusHolder::placeHummusOnPosition(GameObject* item) {
  if (!item) return;
  hummusOnPlace = item;
  isFree = false;
  if (auto* made = item->getComponent<Hummus>()) made->hummusHolder = this;
  item->setParent(gameObject(), true);
}

void HummusHolder::autoServePowerUpisActive() {
  GameObject* item = hummusOnPlace.get();
  if (auto* made = item ? item->getComponent<Hummus>() : nullptr) made->autoServePowerUpisActive();
}

}  // namespace zestoria
