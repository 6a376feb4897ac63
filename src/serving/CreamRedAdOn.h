#pragma once
#include "serving/Vegitables.h"

namespace zestoria {

// The source of the red cake cream. A member of the vegetable add-on family (see Vegitables).
class CreamRedAdOn final : public Vegitables {
  Z_COMPONENT(CreamRedAdOn)

 public:
  CreamRedAdOn() : Vegitables(Member::CreamRedAdOn) {}
};

}  // namespace zestoria
