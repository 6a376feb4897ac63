#include "stations/CakeMaker.h"

namespace zestoria {

void CakeMaker::upgradeItem() { ++upgradeItemCalls; }

}  // namespace zestoria
