#include "serving/Plate.h"

namespace zestoria {

void Plate::increaseDoubleTapCounter() {}

}  // namespace zestoria
