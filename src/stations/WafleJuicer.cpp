#include "stations/WafleJuicer.h"

namespace zestoria {

void WafleJuicer::upgradeItem() { ++upgradeItemCalls; }

}  // namespace zestoria
