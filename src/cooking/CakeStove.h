#pragma once
#include "cooking/FirstFamilyStove.h"

namespace zestoria {

// The cake oven. A member of the first stove family (see FirstFamilyStove).
class CakeStove final : public FirstFamilyStove {
  Z_COMPONENT(CakeStove)

 public:
  CakeStove() : FirstFamilyStove(Member::Cake) {}
};

}  // namespace zestoria
