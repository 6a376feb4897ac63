#pragma once
#include "cooking/SecondFamilyStove.h"

namespace zestoria {

// The paratha griddle. A member of the second stove family (see SecondFamilyStove).
class PrathaStove final : public SecondFamilyStove {
  Z_COMPONENT(PrathaStove)

 public:
  PrathaStove() : SecondFamilyStove(Member::Pratha) {}
};

}  // namespace zestoria
