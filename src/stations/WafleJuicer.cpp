#include "stations/WafleJuicer.h"

#include "platform/GameObject.h"

namespace zestoria {

void WafleJuicer::upgradeItem() { ++upgradeItemCalls; }
void WafleJuicer::jugFillGlass(GameObject* glass) { glassesToFill.push_back(glass); }
void WafleJuicer::placeJugOnOriginalPlace() { ++placeJugOnOriginalPlaceCalls; }

}  // namespace zestoria
