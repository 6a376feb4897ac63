#pragma once
#include "cooking/FirstFamilyStove.h"

namespace zestoria {

// The coconut cutting station; it cuts in a quarter of the patty time and never burns. A member of the first stove
// family (see FirstFamilyStove).
class NarialStove final : public FirstFamilyStove {
  Z_COMPONENT(NarialStove)

 public:
  NarialStove() : FirstFamilyStove(Member::Narial) {}
};

}  // namespace zestoria
