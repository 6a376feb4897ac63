#include "serving/VegitableManager.h"

namespace zestoria {

void VegitableManager::upgradeVegitable() { ++upgradeVegitableCalls; }
void VegitableManager::activeInstantCooking() { ++activeInstantCookingCalls; }

}  // namespace zestoria
