#include "stations/LemonDrinkJuicer.h"

namespace zestoria {

void LemonDrinkJuicer::upgradeItem() { ++upgradeItemCalls; }

}  // namespace zestoria
