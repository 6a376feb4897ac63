#pragma once
#include "cooking/CookingItem.h"

namespace zestoria {

// The shashlik. A member of the cookable-food family (see CookingItem).
class Shashlik final : public CookingItem {
  Z_COMPONENT(Shashlik)

 public:
  Shashlik() : CookingItem(Food::Shashlik) {}
};

}  // namespace zestoria
