#include "stations/WafleHolderManager.h"

namespace zestoria {

void WafleHolderManager::upgradeGlassHolders() { ++upgradeGlassHoldersCalls; }
void WafleHolderManager::autoServePowerUpisActive() { ++autoServePowerUpisActiveCalls; }
void WafleHolderManager::serveReadyItems() { ++serveReadyItemsCalls; }

}  // namespace zestoria
