#include "stations/NanHolder.h"

#include "data/GameConstants.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "stations/Nan.h"

namespace zestoria {

void NanHolder::upgradeItem() {
  if (Prefs::getInt(GameConstants::upgradeTandoor + std::to_string(unlockedNumber), 0) != 1) return;
  isFree = true;
  isLocked = false;
}

void NanHolder::placeNanOnPosition(GameObject* item) {
  if (!item) return;
  nanOnPlace = item;
  isFree = false;
  if (auto* made = item->getComponent<Nan>()) made->nanHolder = this;
  item->setParent(gameObject(), true);
}

void NanHolder::autoServePowerUpisActive() {
  GameObject* item = nanOnPlace.get();
  if (auto* made = item ? item->getComponent<Nan>() : nullptr) made->autoServePowerUpisActive();
}

}  // namespace zestoria
