#pragma once
#include "cooking/SecondFamilyStove.h"

namespace zestoria {

// The chinese-rice wok. A member of the second stove family (see SecondFamilyStove).
class Chinies_Rice_Stove final : public SecondFamilyStove {
  Z_COMPONENT(Chinies_Rice_Stove)

 public:
  Chinies_Rice_Stove() : SecondFamilyStove(Member::ChiniesRice) {}
};

}  // namespace zestoria
