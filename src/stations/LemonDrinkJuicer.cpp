#include "stations/LemonDrinkJuicer.h"

#include "platform/GameObject.h"

namespace zestoria {

void LemonDrinkJuicer::upgradeItem() { ++upgradeItemCalls; }
void LemonDrinkJuicer::LemonDrinkJugFillGlass(GameObject* glass) { glassesToFill.push_back(glass); }
void LemonDrinkJuicer::placeJugOnOriginalPlace() { ++placeJugOnOriginalPlaceCalls; }

}  // namespace zestoria
