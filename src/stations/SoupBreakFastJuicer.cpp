#include "stations/SoupBreakFastJuicer.h"

#include "platform/GameObject.h"

namespace zestoria {

void SoupBreakFastJuicer::jugSoupFillGlass(GameObject* glass) { glassesToFill.push_back(glass); }
void SoupBreakFastJuicer::placeJugOnOriginalPlace() { ++placeJugOnOriginalPlaceCalls; }

}  // namespace zestoria
