#pragma once
#include "menus/PathLoop.h"

namespace zestoria {

// Flies the bees round the map's path "Path1", one pass in 10 s.
class MoveBees final : public PathLoop {
  Z_COMPONENT(MoveBees)
 public:
  static constexpr Row kMoveBeesRow{"Path1", 10.0f, Ease::InOutQuad};
  MoveBees() : PathLoop(kMoveBeesRow) {}
};

}  // namespace zestoria
