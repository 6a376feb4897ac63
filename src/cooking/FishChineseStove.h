#pragma once
#include "cooking/FirstFamilyStove.h"

namespace zestoria {

// The breakfast-fish grill. A member of the first stove family (see FirstFamilyStove).
class FishChineseStove final : public FirstFamilyStove {
  Z_COMPONENT(FishChineseStove)

 public:
  FishChineseStove() : FirstFamilyStove(Member::FishChinese) {}
};

}  // namespace zestoria
