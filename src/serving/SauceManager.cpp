#include "serving/SauceManager.h"

namespace zestoria {

void SauceManager::upgradSauce() { ++upgradSauceCalls; }
void SauceManager::instantCookPowerUp() { ++instantCookPowerUpCalls; }

}  // namespace zestoria
