/*
 * Declares one constant row per stove card, which the matching constructor in StoveCards.h binds
 * to. The extern is needed because a namespace-scope const otherwise has internal linkage, so a
 * file that defines a row must see its declaration to make it linkable elsewhere.
 */
#pragma once
#include "upgrades/UpgradeCardRow.h"

namespace zestoria {

// The rows of the stove cards (the dosa griddles' row is in StoveUpgradeRows).
extern const UpgradeCardRow kBhajiStoveUpgradeRow;
extern const UpgradeCardRow kCakeStoveUpgradeRow;
extern const UpgradeCardRow kChinies_Rice_StoveUpgradeRow;
extern const UpgradeCardRow kEggStoveUpgradeRow;
extern const UpgradeCardRow kFishStoveUpgradeRow;
// Not the same row as kFishStoveUpgradeRow. Both have one type, so binding the wrong one compiles
// and only shows as wrong prices, keys or timers.
extern const UpgradeCardRow kFishesStoveUpgradeRow;
extern const UpgradeCardRow kJalaibiStoveUpgradeRow;
extern const UpgradeCardRow kKababStoveUpgradeRow;
extern const UpgradeCardRow kLobsterStoveUpgradeRow;
extern const UpgradeCardRow kPancakeStoveUpgradeRow;
extern const UpgradeCardRow kPooriStoveUpgradeRow;
extern const UpgradeCardRow kPrathaStoveUpgradeRow;
extern const UpgradeCardRow kShashlikStoveUpgradeRow;
extern const UpgradeCardRow kShawarmaBreadStoveUpgradeRow;
extern const UpgradeCardRow kShawarmaMeatStoveUpgradeRow;
extern const UpgradeCardRow kSteakStoveUpgradeRow;
extern const UpgradeCardRow kMandiMeatStoveUpgradeRow;
extern const UpgradeCardRow kMandiRiceStoveUpgradeRow;

}  // namespace zestoria
