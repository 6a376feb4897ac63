#pragma once
#include "cooking/SecondFamilyStove.h"

namespace zestoria {

// The shashlik grill. A member of the second stove family (see SecondFamilyStove).
class ShashlikStove final : public SecondFamilyStove {
  Z_COMPONENT(ShashlikStove)

 public:
  ShashlikStove() : SecondFamilyStove(Member::Shashlik) {}
};

}  // namespace zestoria
