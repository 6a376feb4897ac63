#include "stations/CoffeeJuicer.h"

namespace zestoria {

void CoffeeJuicer::upgradeItem() { ++upgradeItemCalls; }

}  // namespace zestoria
