#pragma once
#include "cooking/SecondFamilyStove.h"

namespace zestoria {

// The kabab grill. A member of the second stove family (see SecondFamilyStove).
class KababStove final : public SecondFamilyStove {
  Z_COMPONENT(KababStove)

 public:
  KababStove() : SecondFamilyStove(Member::Kabab) {}
};

}  // namespace zestoria
