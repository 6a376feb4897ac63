/*
 * Parks one pie and forwards the auto-serve calls to it. Placing links holder and pie both ways
 * and marks the spot taken before the flight starts, so it does not count as free while the pie is
 * still moving.
 */
#include "stations/PieHolder.h"

#include "data/GameConstants.h"
#include "level/Tutorial.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "stations/DessertStation.h"
#include "stations/Pie.h"

namespace zestoria {

void PieHolder::upgradeItem() {
  // A key that is not 1 changes nothing, so a holder that is already open stays open.
  if (Prefs::getInt(GameConstants::upgradePieMaker + std::to_string(unlockedNumber), 0) != 1) return;
  isFree = true;
  isLocked = false;
}

void PieHolder::placePieOnPosition(GameObject* pie) {
  Pie* item = pie ? pie->getComponent<Pie>() : nullptr;
  if (!item) return;
  if (Tutorial::instance.alive()) Tutorial::instance->sendIDForTutorial("C1_0_Click");
  pieOnPlace = item;
  isFree = false;
  item->pieHolder = this;
  const Ref<PieHolder> self(this);
  // The flight may outlast the holder, so its end checks the reference before trying the automatic
  // serve.
  DessertStation::flyIntoHolder(pie, *this, movePosition.get(), scaleOfItem, timeToReach, [self] {
    if (self.alive()) self->servePieAuto();
  });
}

void PieHolder::servePieAuto() {
  if (Pie* pie = pieOnPlace.get()) pie->serveAutoPie();
}

void PieHolder::autoServePowerUpisActive() {
  if (Pie* pie = pieOnPlace.get()) pie->autoServePowerUpisActive();
}

}  // namespace zestoria
