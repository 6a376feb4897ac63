/*
 * Builds the table of stove cases that parameterised kitchen tests can run over, one row per stove
 * class of the first family. A row ties a scene and level to the counter source that feeds the
 * stove, the stored times it runs on and its unlock key. The stove list is reached through a
 * lambda that takes the manager when called, so the table can be built before a scene is loaded
 * and the rows hold no stove pointers.
 */
#include "cooking/KitchenTest.h"

namespace zestoria::test {

// Rows are filled by position, so they must follow the field order of StoveCase: the number after
// the cook time is its divisor, the one after the burn time is the layout.
std::vector<StoveCase> firstFamilyStoves() {
  using P = ItemsEconomy::Property;
  // Nine rows share this time, so setting it changes them all; only the fish and cake stoves have
  // their own. The coconut row divides it by 4, so 3 stored seconds cut in 0.
  constexpr P kCook = P::TIMER_OF_COOKING_PATTY_STOVE;
  // Shared by seven rows; the gol-gappa and coconut rows hold nullopt instead.
  constexpr P kBurn = P::TIMER_OF_BURNING_PATTY_STOVE;
  // Levels: 12 is in the first restaurant with every counter item of its band on; 25, 105 and 65
  // show the sea-food, breakfast and bakery layouts.
  return {
      {"PattyStove", "IndianTables", 12, "PattySource", [](const StoveManager& m) { return asStoves(m.pattyStove); },
       kCook, 1, kBurn, 1, &GameConstants::unlockPattyStoves},
      {"PlatterStove", "IndianTables", 12, "PlatterBreadSource",
       [](const StoveManager& m) { return asStoves(m.platterStoves); }, kCook, 1, kBurn, 1,
       &GameConstants::unlockPlatterStoves},
      {"FishStove", "IndianTables", 12, "FishSource", [](const StoveManager& m) { return asStoves(m.fishStove); },
       P::TIMER_OF_COOKING_FISH_STOVE, 1, P::TIMER_OF_BURNING_FISH_STOVE, 1, &GameConstants::unlockFishStoves},
      {"FishChineseStove", "SeaFood", 25, "FishChineseSource",
       [](const StoveManager& m) { return asStoves(m.fishChineseStoves); }, kCook, 1, kBurn, 1,
       &GameConstants::unlockFishChineseStoves},
      {"GolGapppayStove", "IndianTables", 12, "GolGappayButton",
       [](const StoveManager& m) { return asStoves(m.golGapppayStove); }, kCook, 1, std::nullopt, 1,
       &GameConstants::unlockGolGapppayStoves},
      {"GhulabJaminStove", "IndianTables", 12, "GhulabJaminButton",
       [](const StoveManager& m) { return asStoves(m.GhulabJaminStove); }, kCook, 1, kBurn, 1,
       &GameConstants::unlockGhulabJaminStoves},
      {"NarialStove", "IndianTables", 12, "NarialButton",
       [](const StoveManager& m) { return asStoves(m.narialStoves); }, kCook, 4, std::nullopt, 1,
       &GameConstants::unlockNarialStoves},
      {"GhinghaStove", "SeaFood", 25, "GhingaSource", [](const StoveManager& m) { return asStoves(m.ghingaStove); },
       kCook, 1, kBurn, 1, &GameConstants::unlockGhingaStoves},
      {"EggStove", "SeaFood", 105, "EggSource", [](const StoveManager& m) { return asStoves(m.eggStove); }, kCook, 1,
       kBurn, 0, &GameConstants::unlockEggStoves},
      {"PanCakeStove", "SeaFood", 105, "PanCakeSource", [](const StoveManager& m) { return asStoves(m.panCakeStoves); },
       kCook, 1, kBurn, 0, &GameConstants::unlockPanCakeStoves},
      {"CakeStove", "BurgerBakeryTables", 65, "CakesSource",
       [](const StoveManager& m) { return asStoves(m.cakeStoves); }, P::TIMER_OF_COOKING_CAKE_STOVE, 1,
       P::TIMER_OF_BURNING_CAKE_STOVE, 1, &GameConstants::unlockCakeStoves},
  };
}

}  // namespace zestoria::test
