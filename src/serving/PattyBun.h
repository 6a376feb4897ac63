#pragma once
#include "serving/Bun.h"

namespace zestoria {

// The burger-bun source. Its upgrade steps raise the stored burger-bun price and change the bun's
// picture. A kind of bun source (see Bun).
class PattyBun final : public Bun {
  Z_COMPONENT(PattyBun)

 public:
  PattyBun() : Bun(Kind::Patty) {}

  // For each bought step of the patty (1 to 3, the highest winning): the stored bun price of that
  // step and the step's picture.
  void upgradeItem() override;
};

}  // namespace zestoria
