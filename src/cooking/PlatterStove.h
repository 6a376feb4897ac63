#pragma once
#include "cooking/FirstFamilyStove.h"

namespace zestoria {

// The platter-bread grill. A member of the first stove family (see FirstFamilyStove).
class PlatterStove final : public FirstFamilyStove {
  Z_COMPONENT(PlatterStove)

 public:
  PlatterStove() : FirstFamilyStove(Member::Platter) {}
};

}  // namespace zestoria
