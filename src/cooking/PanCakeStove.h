#pragma once
#include "cooking/FirstFamilyStove.h"

namespace zestoria {

// The pancake griddle. A member of the first stove family (see FirstFamilyStove).
class PanCakeStove final : public FirstFamilyStove {
  Z_COMPONENT(PanCakeStove)

 public:
  PanCakeStove() : FirstFamilyStove(Member::PanCake) {}
};

}  // namespace zestoria
