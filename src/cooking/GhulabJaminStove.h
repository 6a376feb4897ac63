#pragma once
#include "cooking/FirstFamilyStove.h"

namespace zestoria {

// The gulab-jamun pan. A member of the first stove family (see FirstFamilyStove): the cooked gulab
// jamun goes to a plate by itself, and only one that no plate took can burn.
class GhulabJaminStove final : public FirstFamilyStove {
  Z_COMPONENT(GhulabJaminStove)

 public:
  GhulabJaminStove() : FirstFamilyStove(Member::GhulabJamin) {}
};

}  // namespace zestoria
