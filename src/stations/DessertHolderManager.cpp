#include "stations/DessertHolderManager.h"

namespace zestoria {

void DessertHolderManager::upgradeCakeHolder() { ++upgradeCakeHolderCalls; }
void DessertHolderManager::autoServePowerUpisActive() { ++autoServePowerUpisActiveCalls; }
void DessertHolderManager::serveReadyItems() { ++serveReadyItemsCalls; }

}  // namespace zestoria
