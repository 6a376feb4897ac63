#pragma once
#include "serving/Vegitables.h"

namespace zestoria {

// The source of the dosa salad. A member of the vegetable add-on family (see Vegitables).
class AdOn1_2 final : public Vegitables {
  Z_COMPONENT(AdOn1_2)

 public:
  AdOn1_2() : Vegitables(Member::AdOn1_2) {}
};

}  // namespace zestoria
