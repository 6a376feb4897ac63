#include "stations/WafleHolderManager.h"

#include "platform/GameObject.h"

namespace zestoria {

void WafleHolderManager::upgradeGlassHolders() { ++upgradeGlassHoldersCalls; }
void WafleHolderManager::autoServePowerUpisActive() { ++autoServePowerUpisActiveCalls; }
void WafleHolderManager::serveReadyItems() { ++serveReadyItemsCalls; }
void WafleHolderManager::glassFilled(GameObject* waflesObj) { filledWaffles.push_back(waflesObj); }
void WafleHolderManager::placeSodaGlassOnTable(GameObject* glass) { sodaGlasses.push_back(glass); }

}  // namespace zestoria
