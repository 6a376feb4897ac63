#pragma once
#include "cooking/Stove.h"

namespace zestoria {

// The paratha griddle, of the second stove family. First version: the stove type by which the stove
// manager keeps its list; its cycle comes with the second family's issue, and until then it has the
// base's operations, which do nothing.
class PrathaStove final : public Stove {
  Z_COMPONENT(PrathaStove)
};

}  // namespace zestoria
