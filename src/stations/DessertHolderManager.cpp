/*
 * Routes finished cakes and pies to their holders. A placing call checks the item's component,
 * looks for the first open holder of that kind, and either lets that holder take the item or has
 * DessertStation fly it into the trash. Tier refresh, boost, serving and freeing are passed on to
 * the holders in list order, and empty references are skipped.
 */
#include "stations/DessertHolderManager.h"

#include "platform/GameObject.h"
#include "stations/Cake.h"
#include "stations/CakeHolder.h"
#include "stations/DessertStation.h"
#include "stations/Pie.h"
#include "stations/PieHolder.h"

namespace zestoria {
namespace {

// The first free, unlocked holder of a list, or null.
template <typename H>
H* firstOpen(const std::vector<Ref<H>>& holders) {
  // List order is the priority: with holder 0 taken, holder 1 locked and holder 2 free, holder 2
  // is returned.
  for (const Ref<H>& holder : holders)
    if (holder && holder->isFree && !holder->isLocked) return holder.get();
  return nullptr;
}

}  // namespace

void DessertHolderManager::upgradeCakeHolder() {
  ++upgradeCakeHolderCalls;
  for (const auto& holder : cakeHolders)
    if (holder) holder->upgradeItem();
  for (const auto& holder : pieHolders)
    if (holder) holder->upgradeItem();
}

void DessertHolderManager::autoServePowerUpisActive() {
  ++autoServePowerUpisActiveCalls;
  if (cake) cake->autoServePowerUpisActive();
  if (pie) pie->autoServePowerUpisActive();
  for (const auto& holder : cakeHolders)
    if (holder) holder->autoServePowerUpisActive();
  for (const auto& holder : pieHolders)
    if (holder) holder->autoServePowerUpisActive();
}

void DessertHolderManager::serveReadyItems() {
  ++serveReadyItemsCalls;
  // By index: a serve can change what the holders hold.
  for (size_t i = 0; i < cakeHolders.size(); ++i)
    if (cakeHolders[i]) cakeHolders[i]->serveCakeAuto();
  for (size_t i = 0; i < pieHolders.size(); ++i)
    if (pieHolders[i]) pieHolders[i]->servePieAuto();
}

void DessertHolderManager::placeCakesOnTable(GameObject* made) {
  if (!made) return;
  // An item without a Cake component gets no holder even when one is free, so it goes into the
  // trash just as a surplus cake does.
  CakeHolder* holder = made->getComponent<Cake>() ? firstOpen(cakeHolders) : nullptr;
  if (holder)
    holder->placeCakeOnPosition(made);
  else
    DessertStation::throwIntoTrash(made, trash.get());
}

void DessertHolderManager::sendPieOnPositions(GameObject* made) {
  if (!made) return;
  // The same test by kind: a cake sent here is thrown away even if a pie holder is open.
  PieHolder* holder = made->getComponent<Pie>() ? firstOpen(pieHolders) : nullptr;
  if (holder)
    holder->placePieOnPosition(made);
  else
    DessertStation::throwIntoTrash(made, trash.get());
}

// Walks the cake holders only; the pie holders are left as they are.
void DessertHolderManager::doFreeSpaces() {
  for (const auto& holder : cakeHolders)
    if (holder) holder->doFreeSpaces();
}

}  // namespace zestoria
