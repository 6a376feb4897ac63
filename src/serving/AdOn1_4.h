#pragma once
#include "serving/Sweets.h"

namespace zestoria {

// The source of the shawarma sauce. A member of the sweet add-on family (see Sweets).
class AdOn1_4 final : public Sweets {
  Z_COMPONENT(AdOn1_4)

 public:
  AdOn1_4() : Sweets(Member::AdOn1_4) {}
};

}  // namespace zestoria
