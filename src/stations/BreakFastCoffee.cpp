#include "stations/BreakFastCoffee.h"

#include "platform/GameObject.h"

namespace zestoria {

void BreakFastCoffee::jugCoffeeFillGlass(GameObject* glass) { glassesToFill.push_back(glass); }
void BreakFastCoffee::placeJugOnOriginalPlace() { ++placeJugOnOriginalPlaceCalls; }

}  // namespace zestoria
