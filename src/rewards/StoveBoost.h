/*
 * Supplies the shared boost behaviour with the data of the no-burn boost: the class adds no logic
 * of its own and hands one constant row of names, economy functions and settings to its base.
 */
#pragma once
#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "rewards/Boosts.h"

namespace zestoria {

// The boost that keeps every item from burning (from level 5).
class StoveBoost final : public Boosts {
  Z_COMPONENT(StoveBoost)

 public:
  static constexpr Row kRow{"NoBurnBoost",
                            &ItemsEconomy::SET_GET_TOTAL_BOOST_NO_BURN,
                            &ItemsEconomy::SET_GET_TOTAL_BOOST_NO_BURN,
                            &ItemsEconomy::SUBTRACT_TOTAL_BOOST_NO_BURN,
                            5,
                            &GameConstants::noBurnBoostFirstUse,
                            kBoostTest1,
                            &GameConstants::autoOfStoves,
                            1,
                            "noburn_boost_enable",
                            "noburn_boost_purchased",
                            "NoBurnBoostDialogOpen",
                            false};
  // The row is static, so it already exists when the base constructor reads it; an ordinary member
  // would not be initialised yet.
  StoveBoost() : Boosts(kRow) {}
};

}  // namespace zestoria
