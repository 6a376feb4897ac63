#pragma once
#include "serving/Bun.h"

namespace zestoria {

// The hot-dog-bun source, for the fish plates. A kind of bun source (see Bun); it has no upgrade.
class SausagesBun final : public Bun {
  Z_COMPONENT(SausagesBun)

 public:
  SausagesBun() : Bun(Kind::Sausages) {}

  void upgradeItem() override {}
};

}  // namespace zestoria
