#include "serving/PlateManager.h"

namespace zestoria {

void PlateManager::upgradePlates() { ++upgradePlatesCalls; }
void PlateManager::autoServePowerUpisActive() { ++autoServePowerUpisActiveCalls; }
void PlateManager::serveReadyItems() { ++serveReadyItemsCalls; }

}  // namespace zestoria
