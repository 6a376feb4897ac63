#pragma once
#include "serving/Vegitables.h"

namespace zestoria {

// The source of the mandi salad. A member of the vegetable add-on family (see Vegitables).
class AdOn2_4 final : public Vegitables {
  Z_COMPONENT(AdOn2_4)

 public:
  AdOn2_4() : Vegitables(Member::AdOn2_4) {}
};

}  // namespace zestoria
