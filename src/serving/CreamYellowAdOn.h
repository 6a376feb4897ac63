#pragma once
#include "serving/Vegitables.h"

namespace zestoria {

// The source of the yellow cake cream. A member of the vegetable add-on family (see Vegitables).
class CreamYellowAdOn final : public Vegitables {
  Z_COMPONENT(CreamYellowAdOn)

 public:
  CreamYellowAdOn() : Vegitables(Member::CreamYellowAdOn) {}
};

}  // namespace zestoria
