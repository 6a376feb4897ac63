#include "stations/CoffeeJuicer.h"

#include "platform/GameObject.h"

namespace zestoria {

void CoffeeJuicer::upgradeItem() { ++upgradeItemCalls; }
void CoffeeJuicer::jugFillGlass(GameObject* glass) { glassesToFill.push_back(glass); }

}  // namespace zestoria
