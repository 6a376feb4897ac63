#include "stations/BreakFastJuicer.h"

#include "platform/GameObject.h"

namespace zestoria {

void BreakFastJuicer::breakFastCoffeeJugFillGlass(GameObject* glass) { glassesToFill.push_back(glass); }
void BreakFastJuicer::placeJugOnOriginalPlace() { ++placeJugOnOriginalPlaceCalls; }

}  // namespace zestoria
