#include "stations/CoffeHolderManager.h"

namespace zestoria {

void CoffeHolderManager::upgradeGlassHolders() { ++upgradeGlassHoldersCalls; }

}  // namespace zestoria
