#pragma once
#include "data/ItemsEconomy.h"
#include "rewards/Boosts.h"

namespace zestoria {

// The boost that keeps every item from burning (from level 5).
class StoveBoost final : public Boosts {
  Z_COMPONENT(StoveBoost)

 public:
  static constexpr Row kRow{"NoBurnBoost", &ItemsEconomy::SET_GET_TOTAL_BOOST_NO_BURN, 5};
  StoveBoost() : Boosts(kRow) {}
};

}  // namespace zestoria
