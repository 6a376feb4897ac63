#pragma once
#include "serving/Vegitables.h"

namespace zestoria {

// The source of the breakfast bread. A member of the vegetable add-on family (see Vegitables).
class BreadAdOn final : public Vegitables {
  Z_COMPONENT(BreadAdOn)

 public:
  BreadAdOn() : Vegitables(Member::BreadAdOn) {}
};

}  // namespace zestoria
