#pragma once
#include "cooking/CookingItem.h"

namespace zestoria {

// The gol-gappa puris. A member of the cookable-food family (see CookingItem).
class GolGappayButton final : public CookingItem {
  Z_COMPONENT(GolGappayButton)

 public:
  GolGappayButton() : CookingItem(Food::GolGappayButton) {}
};

}  // namespace zestoria
