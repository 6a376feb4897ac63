#include "stations/Glass_Soda.h"

namespace zestoria {

void Glass_Soda::autoServePowerUpisActive() { OrderServingScript::autoServePowerUpisActive(); }

}  // namespace zestoria
