/*
 * Feeds the shared Boosts base a constant row that sets this boost apart from the others; all
 * behaviour stays in the base.
 */
#pragma once
#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "rewards/Boosts.h"

namespace zestoria {

// The boost that doubles the coins of the level (from level 10).
class DoubleCoinsBoost final : public Boosts {
  Z_COMPONENT(DoubleCoinsBoost)

 public:
  static constexpr Row kRow{"DoubleCoinsBoostPrice",
                            &ItemsEconomy::SET_GET_TOTAL_BOOST_DOUBLE_COINS,
                            &ItemsEconomy::SET_GET_TOTAL_BOOST_DOUBLE_COINS,
                            &ItemsEconomy::SUBTRACT_TOTAL_BOOST_DOUBLE_COINS,
                            10,
                            &GameConstants::doubleCoinsBoostFirstUse,
                            kBoostTest4,
                            &GameConstants::doubleCoins,
                            4,
                            "doublecoin_boost_enable",
                            "doublecoin_boost_purchased",
                            "doublecoin_boost_dialog_open",
                            true};
  // The base constructor runs before the members of this class exist, which is fine here because
  // the row is a static compile-time constant and not part of the object.
  DoubleCoinsBoost() : Boosts(kRow) {}
};

}  // namespace zestoria
