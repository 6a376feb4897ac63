#pragma once
#include "serving/Vegitables.h"

namespace zestoria {

// The source of the purple cake cream. A member of the vegetable add-on family (see Vegitables).
class CreamPurpleAdOn final : public Vegitables {
  Z_COMPONENT(CreamPurpleAdOn)

 public:
  CreamPurpleAdOn() : Vegitables(Member::CreamPurpleAdOn) {}
};

}  // namespace zestoria
