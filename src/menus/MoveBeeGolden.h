#pragma once
#include "menus/PathLoop.h"

namespace zestoria {

// Flies the golden bee round the map's path "Path2", one pass in 10 s.
class MoveBeeGolden final : public PathLoop {
  Z_COMPONENT(MoveBeeGolden)
 public:
  static constexpr Row kMoveBeeGoldenRow{"Path2", 10.0f, Ease::InOutQuad};
  MoveBeeGolden() : PathLoop(kMoveBeeGoldenRow) {}
};

}  // namespace zestoria
