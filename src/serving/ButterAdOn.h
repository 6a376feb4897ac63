#pragma once
#include "serving/Vegitables.h"

namespace zestoria {

// The source of the breakfast butter. A member of the vegetable add-on family (see Vegitables).
class ButterAdOn final : public Vegitables {
  Z_COMPONENT(ButterAdOn)

 public:
  ButterAdOn() : Vegitables(Member::ButterAdOn) {}
};

}  // namespace zestoria
