#pragma once
#include "cooking/TappingItems.h"

namespace zestoria {

// The hot-dog-bun source. First version: the component type by which the controller tells a hot-dog
// bun from a burger bun; the source itself comes with the bun sources' issue.
class SausagesBun final : public TappingItems {
  Z_COMPONENT(SausagesBun)
};

}  // namespace zestoria
