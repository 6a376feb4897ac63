#pragma once
#include "serving/Sweets.h"

namespace zestoria {

// The source of the gulab jamun. A member of the sweet add-on family (see Sweets).
class AdOn3_3 final : public Sweets {
  Z_COMPONENT(AdOn3_3)

 public:
  AdOn3_3() : Sweets(Member::AdOn3_3) {}
};

}  // namespace zestoria
