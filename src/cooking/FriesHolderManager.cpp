/*
 * Gives each packet to the first usable slot in list order and passes the upgrade refresh on to
 * the slots.
 */
#include "cooking/FriesHolderManager.h"

#include "cooking/FriesHolder.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace zestoria {

void FriesHolderManager::placeFriessOnTable(GameObject* packet) {
  if (!packet) return;
  for (const auto& holder : friesHolders)
    if (holder && holder->isFree && !holder->isLocked) {
      // This marks the slot busy at once, so the next packet looks further on.
      holder->placeFriesOnPosition(packet);
      return;
    }
  packet->engine().destroy(packet);
}

void FriesHolderManager::upgradeFriesHolder() {
  for (const auto& holder : friesHolders)
    if (holder) holder->upgradeItem();
}

}  // namespace zestoria
