#pragma once
#include "serving/Sweets.h"

namespace zestoria {

// The source of the shawarma fries. A member of the sweet add-on family (see Sweets).
class AdOn3_4 final : public Sweets {
  Z_COMPONENT(AdOn3_4)

 public:
  AdOn3_4() : Sweets(Member::AdOn3_4) {}
};

}  // namespace zestoria
