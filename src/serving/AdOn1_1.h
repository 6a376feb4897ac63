#pragma once
#include "serving/Vegitables.h"

namespace zestoria {

// The source of the shashlik's onion salad. A member of the vegetable add-on family (see Vegitables).
class AdOn1_1 final : public Vegitables {
  Z_COMPONENT(AdOn1_1)

 public:
  AdOn1_1() : Vegitables(Member::AdOn1_1) {}
};

}  // namespace zestoria
