#include "stations/GolGappyHolder.h"

#include "data/GameConstants.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "stations/GolGappy.h"

namespace zestoria {

void GolGappyHolder::upgradeItem() {
  if (Prefs::getInt(GameConstants::upgradeGolGappyMaker + std::to_string(unlockedNumber), 0) != 1) return;
  isFree = true;
  isLocked = false;
}

void GolGappyHolder::placeGolGappyOnPosition(GameObject* item) {
  if (!item) return;
  gollGappyOnPlace = item;
  isFree = false;
  if (auto* made = item->getComponent<GolGappy>()) made->golGappyHolder = this;
  item->setParent(gameObject(), true);
}

void GolGappyHolder::autoServePowerUpisActive() {
  GameObject* item = gollGappyOnPlace.get();
  if (auto* made = item ? item->getComponent<GolGappy>() : nullptr) made->autoServePowerUpisActive();
}

}  // namespace zestoria
