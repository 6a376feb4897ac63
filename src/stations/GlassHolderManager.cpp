#include "stations/GlassHolderManager.h"

namespace zestoria {

void GlassHolderManager::upgradeGlassHolders() { ++upgradeGlassHoldersCalls; }
void GlassHolderManager::autoServePowerUpisActive() { ++autoServePowerUpisActiveCalls; }
void GlassHolderManager::serveReadyItems() { ++serveReadyItemsCalls; }

}  // namespace zestoria
