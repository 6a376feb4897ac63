#include "stations/DessertHolderManager.h"

#include "platform/GameObject.h"

namespace zestoria {

void DessertHolderManager::upgradeCakeHolder() { ++upgradeCakeHolderCalls; }
void DessertHolderManager::autoServePowerUpisActive() { ++autoServePowerUpisActiveCalls; }
void DessertHolderManager::serveReadyItems() { ++serveReadyItemsCalls; }
void DessertHolderManager::placeCakesOnTable(GameObject* cake) { cakes.push_back(cake); }
void DessertHolderManager::sendPieOnPositions(GameObject* pie) { pies.push_back(pie); }

}  // namespace zestoria
