#pragma once
#include "cooking/TappingItems.h"

namespace zestoria {

// The burger-bun source. First version: the component type by which the controller tells a burger
// bun from a hot-dog bun; the source itself comes with the bun sources' issue.
class PattyBun final : public TappingItems {
  Z_COMPONENT(PattyBun)
};

}  // namespace zestoria
