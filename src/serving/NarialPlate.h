#pragma once
#include "serving/Plate.h"

namespace zestoria {

// The coconut plate. First version: a plate kind with the base's flags only.
class NarialPlate final : public Plate {
  Z_COMPONENT(NarialPlate)
};

}  // namespace zestoria
