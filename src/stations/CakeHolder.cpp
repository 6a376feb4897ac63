/*
 * Links one cake and its holder in both directions before the flight starts, so the holder counts
 * as taken on the way in; the landing then triggers an automatic pass, which the cake accepts or
 * refuses.
 */
#include "stations/CakeHolder.h"

#include "data/GameConstants.h"
#include "level/Tutorial.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "stations/Cake.h"
#include "stations/DessertStation.h"

namespace zestoria {

void CakeHolder::upgradeItem() {
  // With unlockedNumber 2 the key ends in "2"; a stored value other than 1 leaves the holder as it
  // was.
  if (Prefs::getInt(GameConstants::upgradeCakeMaker + std::to_string(unlockedNumber), 0) != 1) return;
  isFree = true;
  isLocked = false;
}

void CakeHolder::placeCakeOnPosition(GameObject* cake) {
  Cake* item = cake ? cake->getComponent<Cake>() : nullptr;
  if (!item) return;
  if (Tutorial::instance.alive()) Tutorial::instance->sendIDForTutorial("c1_Click");
  cakeOnPlace = item;
  isFree = false;
  item->cakeHolder = this;
  // The flight ends later, when the holder may be gone, so the callback holds a Ref and tests it.
  const Ref<CakeHolder> self(this);
  DessertStation::flyIntoHolder(cake, *this, movePosition.get(), scaleOfItem, timeToReach, [self] {
    if (self.alive()) self->serveCakeAuto();
  });
}

void CakeHolder::serveCakeAuto() {
  if (Cake* cake = cakeOnPlace.get()) cake->serveCake();
}

void CakeHolder::autoServePowerUpisActive() {
  if (Cake* cake = cakeOnPlace.get()) cake->autoServePowerUpisActive();
}

void CakeHolder::doFreeSpaces() {
  isFree = true;
  if (Cake* cake = cakeOnPlace.get()) cake->gameObject()->engine().destroy(cake->gameObject());
  cakeOnPlace = nullptr;
}

}  // namespace zestoria
