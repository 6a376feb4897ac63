#pragma once
#include "serving/Sweets.h"

namespace zestoria {

// The source of the kheer. A member of the sweet add-on family (see Sweets).
class AdOn1_3 final : public Sweets {
  Z_COMPONENT(AdOn1_3)

 public:
  AdOn1_3() : Sweets(Member::AdOn1_3) {}
};

}  // namespace zestoria
