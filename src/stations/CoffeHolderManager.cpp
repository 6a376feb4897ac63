#include "stations/CoffeHolderManager.h"

#include "platform/GameObject.h"

namespace zestoria {

void CoffeHolderManager::upgradeGlassHolders() { ++upgradeGlassHoldersCalls; }
void CoffeHolderManager::glassFilled() { ++glassFilledCalls; }

}  // namespace zestoria
