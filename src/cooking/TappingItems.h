#pragma once
#include "platform/Component.h"

namespace zestoria {

// Base of every tappable counter item (sources, add-ons, makers). First version: only the flag
// the level set-up writes; prices, names and the tap handler come with the counter items' issue.
class TappingItems : public Component {
 public:
  bool byDefaultUnlock = false;  // shows itself without its "UnlockItemWithName_" key
};

}  // namespace zestoria
