#include "stations/Juicer.h"

#include "platform/GameObject.h"

namespace zestoria {

void Juicer::upgradeItem() { ++upgradeItemCalls; }
void Juicer::jugFillGlass(GameObject* glass) { glassesToFill.push_back(glass); }
void Juicer::placeJugOnOriginalPlace() { ++placeJugOnOriginalPlaceCalls; }

}  // namespace zestoria
