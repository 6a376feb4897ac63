#include "stations/GlassHolderManager.h"

#include "level/GameManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "stations/Glass.h"

namespace zestoria {

void GlassHolderManager::fillGlass(GameObject* glass) {
  if (gameManager)
    gameManager->jugFillGlass(glass);
  else
    Log::error("GlassHolderManager: no level controller; a glass is not filled.");
}

void GlassHolderManager::clickedOnItemForServing(GameObject* item) {
  if (gameManager)
    gameManager->clickedOnItemForServing(item);
  else
    Log::error("GlassHolderManager: no level controller; a glass does not reach the customers.");
}

void GlassHolderManager::glassFilled() {
  ++glassFilledCalls;
  serveAutoGlassOfJug();
  for (size_t i = 0; i < glasses.size(); ++i) {
    Glass* glass = glasses[i].get();
    if (!glass || glass->isFilled || glass->isLocked) continue;
    fillGlass(glass->gameObject());
    return;
  }
  if (gameManager) gameManager->placeJugOnOriginalPlace();
}

void GlassHolderManager::serveAutoGlassOfJug() {
  // By index over the list as it is; a glass that is locked or on its way declines by itself.
  for (size_t i = 0; i < glasses.size(); ++i)
    if (Glass* glass = glasses[i].get()) glass->serveDrinkAuto();
}

void GlassHolderManager::upgradeGlassHolders() {
  ++upgradeGlassHoldersCalls;
  for (size_t i = 0; i < glasses.size(); ++i)
    if (Glass* glass = glasses[i].get()) glass->upgradeItem();
}

void GlassHolderManager::autoServePowerUpisActive() {
  ++autoServePowerUpisActiveCalls;
  for (size_t i = 0; i < glasses.size(); ++i)
    if (Glass* glass = glasses[i].get()) glass->autoServePowerUpisActive();
}

void GlassHolderManager::serveReadyItems() {
  ++serveReadyItemsCalls;
  serveAutoGlassOfJug();
}

void GlassHolderManager::glassLemonDrinkFilled() { ++glassLemonDrinkFilledCalls; }
void GlassHolderManager::glassBreakfastFilled() { ++glassBreakfastFilledCalls; }
void GlassHolderManager::glassBreakfastCoffeeFilled() { ++glassBreakfastCoffeeFilledCalls; }
void GlassHolderManager::glassBreakfastSoupFilled() { ++glassBreakfastSoupFilledCalls; }
void GlassHolderManager::placeSodaGlassOnTable(GameObject* glass) { sodaGlasses.push_back(glass); }

}  // namespace zestoria
