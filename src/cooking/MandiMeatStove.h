#pragma once
#include "cooking/SecondFamilyStove.h"

namespace zestoria {

// The mandi-meat grill. A member of the second stove family (see SecondFamilyStove).
class MandiMeatStove final : public SecondFamilyStove {
  Z_COMPONENT(MandiMeatStove)

 public:
  MandiMeatStove() : SecondFamilyStove(Member::MandiMeat) {}
};

}  // namespace zestoria
