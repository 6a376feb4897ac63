#include "cooking/CookingItemManager.h"

namespace zestoria {

void CookingItemManager::upgradeMeat() { ++upgradeMeatCalls; }

}  // namespace zestoria
