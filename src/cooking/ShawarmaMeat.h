#pragma once
#include "cooking/CookingItem.h"

namespace zestoria {

// The shawarma meat; its plate picture follows the with-bread tier keys. A member of the cookable-food family (see
// CookingItem).
class ShawarmaMeat final : public CookingItem {
  Z_COMPONENT(ShawarmaMeat)

 public:
  ShawarmaMeat() : CookingItem(Food::ShawarmaMeat) {}
  bool isBreadPlaced = false;  // scene value; nothing reads it
};

}  // namespace zestoria
