#pragma once
#include <vector>

#include "cooking/CookingItem.h"
#include "platform/Ref.h"

namespace zestoria {

class NarialPlate;

// The coconut. A member of the cookable-food family (see CookingItem) with a gate of its own: a tap
// makes a coconut only while one of the first three coconut plates can still take one.
class Narial final : public CookingItem {
  Z_COMPONENT(Narial)

 public:
  Narial() : CookingItem(Food::Narial) {}

  // The coconut plates the gate looks at; entries 0 to 2 are read.
  std::vector<Ref<NarialPlate>> narialPlates;

 protected:
  // Once plate 0 holds its coconut, a copy goes on only when plate 1 is unlocked and free, or plate 1
  // holds its coconut and plate 2 is unlocked and free; while plate 0 is empty it always goes on.
  bool copyMayGoOn() const override;
};

}  // namespace zestoria
