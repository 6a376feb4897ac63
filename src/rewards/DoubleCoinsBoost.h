#pragma once
#include "data/ItemsEconomy.h"
#include "rewards/Boosts.h"

namespace zestoria {

// The boost that doubles the coins of a level (from level 10).
class DoubleCoinsBoost final : public Boosts {
  Z_COMPONENT(DoubleCoinsBoost)

 public:
  static constexpr Row kRow{"DoubleCoinsBoostPrice", &ItemsEconomy::SET_GET_TOTAL_BOOST_DOUBLE_COINS, 10};
  DoubleCoinsBoost() : Boosts(kRow) {}
};

}  // namespace zestoria
