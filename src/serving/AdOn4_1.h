#pragma once
#include "serving/Vegitables.h"

namespace zestoria {

// The source of the fried-rice salad. A member of the vegetable add-on family (see Vegitables).
class AdOn4_1 final : public Vegitables {
  Z_COMPONENT(AdOn4_1)

 public:
  AdOn4_1() : Vegitables(Member::AdOn4_1) {}
};

}  // namespace zestoria
