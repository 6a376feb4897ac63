#pragma once
#include "cooking/FirstFamilyStove.h"

namespace zestoria {

// The burger-patty grill. A member of the first stove family (see FirstFamilyStove).
class PattyStove final : public FirstFamilyStove {
  Z_COMPONENT(PattyStove)

 public:
  PattyStove() : FirstFamilyStove(Member::Patty) {}
};

}  // namespace zestoria
