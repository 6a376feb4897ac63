#pragma once
#include "serving/Vegitables.h"

namespace zestoria {

// The source of the gol-gappa curd and chickpeas. A member of the vegetable add-on family (see Vegitables).
class GolGapppayDheeAdOn final : public Vegitables {
  Z_COMPONENT(GolGapppayDheeAdOn)

 public:
  GolGapppayDheeAdOn() : Vegitables(Member::GolGapppayDheeAdOn) {}
};

}  // namespace zestoria
