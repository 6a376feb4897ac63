#pragma once
#include "cooking/FirstFamilyStove.h"

namespace zestoria {

// The gulab-jamun pan. A member of the first stove family (see FirstFamilyStove).
class GhulabJaminStove final : public FirstFamilyStove {
  Z_COMPONENT(GhulabJaminStove)

 public:
  GhulabJaminStove() : FirstFamilyStove(Member::GhulabJamin) {}
};

}  // namespace zestoria
