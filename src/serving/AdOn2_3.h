#pragma once
#include "serving/Vegitables.h"

namespace zestoria {

// The source of the paratha salad. A member of the vegetable add-on family (see Vegitables).
class AdOn2_3 final : public Vegitables {
  Z_COMPONENT(AdOn2_3)

 public:
  AdOn2_3() : Vegitables(Member::AdOn2_3) {}
};

}  // namespace zestoria
