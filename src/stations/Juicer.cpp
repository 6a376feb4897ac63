#include "stations/Juicer.h"

namespace zestoria {

void Juicer::upgradeItem() { ++upgradeItemCalls; }

}  // namespace zestoria
