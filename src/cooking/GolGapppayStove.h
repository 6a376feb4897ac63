#pragma once
#include "cooking/FirstFamilyStove.h"

namespace zestoria {

// The gol-gappa stove; its puris never burn and it shows no smoke. A member of the first stove family (see
// FirstFamilyStove).
class GolGapppayStove final : public FirstFamilyStove {
  Z_COMPONENT(GolGapppayStove)

 public:
  GolGapppayStove() : FirstFamilyStove(Member::GolGapppay) {}
};

}  // namespace zestoria
