#include "serving/PlateManager.h"

#include "platform/GameObject.h"
#include "serving/NarialPlate.h"

namespace zestoria {

void PlateManager::upgradePlates() { ++upgradePlatesCalls; }
void PlateManager::autoServePowerUpisActive() { ++autoServePowerUpisActiveCalls; }
void PlateManager::serveReadyItems() { ++serveReadyItemsCalls; }
void PlateManager::placeCookingItemInPlate(GameObject* item) { cookingItemsToPlace.push_back(item); }
void PlateManager::adAdOn(GameObject* vegi) { adOns.push_back(vegi); }
void PlateManager::adAdOn3(GameObject* sauce) { adOns3.push_back(sauce); }
void PlateManager::placePattyBun(GameObject* buns) { pattyBuns.push_back(buns); }
void PlateManager::placeSausageBun(GameObject* buns) { sausageBuns.push_back(buns); }
void PlateManager::changePLateImage() { ++changePLateImageCalls; }

}  // namespace zestoria
