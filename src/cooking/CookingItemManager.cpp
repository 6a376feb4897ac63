#include "cooking/CookingItemManager.h"

#include "cooking/CookingItem.h"
#include "level/GameManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace zestoria {

void CookingItemManager::assignMeatToStove(GameObject* item) {
  if (gameManager) {
    gameManager->assignMeatToStove(item);
  } else if (item) {
    Log::error(str("CookingItemManager: no controller; the raw '", item->name(), "' is dropped."));
    item->engine().destroy(item);
  }
}

void CookingItemManager::placeMeatInPlate(GameObject* item) {
  if (gameManager)
    gameManager->placeMeatInPLate(item);
  else
    Log::error("CookingItemManager: no controller; the cooked item stays on its stove.");
}

void CookingItemManager::itemIsInBin(int number) {
  if (gameManager)
    gameManager->setSideTargetStatus(number);
  else
    Log::error("CookingItemManager: no controller; a binned item is not reported.");
}

void CookingItemManager::upgradeMeat() {
  ++upgradeMeatCalls;
  for (const auto& item : cookingItems)
    if (item) item->upgradeItem();
}

void CookingItemManager::changePLateImage() {
  if (gameManager) gameManager->changePLateImage();
}

}  // namespace zestoria
