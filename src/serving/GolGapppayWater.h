#pragma once
#include "serving/Vegitables.h"

namespace zestoria {

// The source of the gol-gappa water. A member of the vegetable add-on family (see Vegitables). The
// level start also unlocks it by default on the first restaurant's levels from 3 on.
class GolGapppayWater final : public Vegitables {
  Z_COMPONENT(GolGapppayWater)

 public:
  GolGapppayWater() : Vegitables(Member::GolGapppayWater) {}
};

}  // namespace zestoria
