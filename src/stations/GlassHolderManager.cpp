#include "stations/GlassHolderManager.h"

#include "platform/GameObject.h"

namespace zestoria {

void GlassHolderManager::upgradeGlassHolders() { ++upgradeGlassHoldersCalls; }
void GlassHolderManager::autoServePowerUpisActive() { ++autoServePowerUpisActiveCalls; }
void GlassHolderManager::serveReadyItems() { ++serveReadyItemsCalls; }
void GlassHolderManager::glassFilled() { ++glassFilledCalls; }
void GlassHolderManager::glassLemonDrinkFilled() { ++glassLemonDrinkFilledCalls; }
void GlassHolderManager::glassBreakfastFilled() { ++glassBreakfastFilledCalls; }
void GlassHolderManager::glassBreakfastCoffeeFilled() { ++glassBreakfastCoffeeFilledCalls; }
void GlassHolderManager::glassBreakfastSoupFilled() { ++glassBreakfastSoupFilledCalls; }
void GlassHolderManager::placeSodaGlassOnTable(GameObject* glass) { sodaGlasses.push_back(glass); }

}  // namespace zestoria
