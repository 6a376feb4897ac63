#pragma once
#include "cooking/FirstFamilyStove.h"

namespace zestoria {

// The egg pan. A member of the first stove family (see FirstFamilyStove).
class EggStove final : public FirstFamilyStove {
  Z_COMPONENT(EggStove)

 public:
  EggStove() : FirstFamilyStove(Member::Egg) {}
};

}  // namespace zestoria
