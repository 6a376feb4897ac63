#include "cooking/StoveManager.h"

namespace zestoria {

void StoveManager::upgradeStoves() { ++upgradeStovesCalls; }
void StoveManager::saveBurntPowerUp() { ++saveBurntPowerUpCalls; }
void StoveManager::activeInstantCooking() { ++activeInstantCookingCalls; }

}  // namespace zestoria
