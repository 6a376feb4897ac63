#pragma once
#include "cooking/FirstFamilyStove.h"

namespace zestoria {

// The prawn pot. A member of the first stove family (see FirstFamilyStove).
class GhinghaStove final : public FirstFamilyStove {
  Z_COMPONENT(GhinghaStove)

 public:
  GhinghaStove() : FirstFamilyStove(Member::Ghingha) {}
};

}  // namespace zestoria
