/*
 * Relays requests between the coffee mugs and the level controller, and picks the mug to fill
 * next. When a fill or a serve is reported, the mugs first get an automatic serving attempt, then
 * the list is scanned for one to refill; with none left, the coffee jug is put back. The soda
 * lists take no part in that scan.
 */
#include "stations/CoffeHolderManager.h"

#include "level/GameManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "stations/CoffeeJuicer.h"
#include "stations/GlassHolder_Soda.h"
#include "stations/Glass_Soda.h"
#include "stations/JugGlass.h"
#include "stations/SodaHolders.h"

namespace zestoria {

void CoffeHolderManager::fillGlass(GameObject* mug) {
  if (gameManager)
    gameManager->coffeFillGlass(mug);
  else
    Log::error("CoffeHolderManager: no level controller; a mug is not filled.");
}

void CoffeHolderManager::clickedOnItemForServing(GameObject* mug) {
  if (gameManager)
    gameManager->clickedOnItemForServing(mug);
  else
    Log::error("CoffeHolderManager: no level controller; a mug does not reach the customers.");
}

void CoffeHolderManager::serveAutoGlassOfJug() {
  for (size_t i = 0; i < coffees.size(); ++i)
    if (JugGlass* mug = coffees[i].get()) mug->serveDrinkAuto();
}

void CoffeHolderManager::glassFilled() {
  ++glassFilledCalls;
  // Runs before the scan, so a mug that this pass empties at once can already be picked below.
  serveAutoGlassOfJug();
  for (size_t i = 0; i < coffees.size(); ++i) {
    JugGlass* mug = coffees[i].get();
    // For a row of filled, locked and empty mugs, the third gets the request. Unset or destroyed
    // entries are skipped.
    if (!mug || mug->isFilled || mug->isLocked) continue;
    fillGlass(mug->gameObject());
    // One request per call: the next mug has to wait for the next report.
    return;
  }
  // Reached only when no mug in the list is both unlocked and unfilled.
  if (gameManager && gameManager->coffeejuicer) gameManager->coffeejuicer->placeJugOnOriginalPlace();
}

void CoffeHolderManager::upgradeGlassHolders() {
  ++upgradeGlassHoldersCalls;
  for (size_t i = 0; i < sodaGlassHolders.size(); ++i)
    if (GlassHolder_Soda* holder = sodaGlassHolders[i].get()) holder->upgradeItem();
  for (size_t i = 0; i < coffees.size(); ++i)
    if (JugGlass* mug = coffees[i].get()) mug->upgradeItem();
}

void CoffeHolderManager::autoServePowerUpisActive() {
  for (size_t i = 0; i < coffees.size(); ++i)
    if (JugGlass* mug = coffees[i].get()) mug->autoServePowerUpisActive();
  for (size_t i = 0; i < glass_Sodas.size(); ++i)
    if (Glass_Soda* soda = glass_Sodas[i].get()) soda->autoServePowerUpisActive();
  for (size_t i = 0; i < sodaGlassHolders.size(); ++i)
    if (GlassHolder_Soda* holder = sodaGlassHolders[i].get()) holder->autoServePowerUpisActive();
}

void CoffeHolderManager::serveReadyItems() {
  serveAutoGlassOfJug();
  for (size_t i = 0; i < sodaGlassHolders.size(); ++i)
    if (GlassHolder_Soda* holder = sodaGlassHolders[i].get()) holder->serveReadyItems();
}

void CoffeHolderManager::placeSodaGlassOnTable(GameObject* glass) { placeOnFirstFreeHolder(sodaGlassHolders, glass); }

}  // namespace zestoria
