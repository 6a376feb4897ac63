#pragma once
#include "cooking/CookingItem.h"

namespace zestoria {

// The breakfast fish. A member of the cookable-food family (see CookingItem).
class FishChinese final : public CookingItem {
  Z_COMPONENT(FishChinese)

 public:
  FishChinese() : CookingItem(Food::FishChinese) {}
};

}  // namespace zestoria
