#pragma once
#include "cooking/SecondFamilyStove.h"

namespace zestoria {

// The bhaji pot. A member of the second stove family (see SecondFamilyStove).
class BhajiStove final : public SecondFamilyStove {
  Z_COMPONENT(BhajiStove)

 public:
  BhajiStove() : SecondFamilyStove(Member::Bhaji) {}
};

}  // namespace zestoria
