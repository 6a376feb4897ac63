/*
 * Holds the data of the stove cards: level gates, step keys, prices and the timers each card
 * changes. Every row pairs a cooking timer in `changed` with the burning timer of the same stove
 * in `alsoChanged`, so the two are kept together when a row is edited. Fields that a row leaves
 * out take the defaults of UpgradeCardRow. Those that are given must stay in the struct's
 * declaration order, or the designated initializers do not compile.
 */
#include "upgrades/StoveCardRows.h"

#include "data/GameConstants.h"

namespace zestoria {

using Property = ItemsEconomy::Property;
using TutorialPrice = UpgradeCardRow::TutorialPrice;

// The two steps cost 2000 and then 3000. The third price is 0 because `steps` is 2; raising
// `steps` to 3 means filling in that entry as well.
const UpgradeCardRow kBhajiStoveUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockBhajiStoves,
    .steps = 2,
    .stepPrices = {2000, 3000, 0},
    .finishedPrice = 300,
    .changed = Property::TIMER_OF_COOKING_BHAJI_STOVE,
    .alsoChanged = Property::TIMER_OF_BURNING_BHAJI_STOVE,
};

// The egg, fishes, lobster and pancake rows below name these same two cake timers. A change to how
// the timers start or are stepped therefore reaches five cards and not just this one.
const UpgradeCardRow kCakeStoveUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockCakeStoves,
    .steps = 2,
    .stepPrices = {2000, 2800, 0},
    .tutorial = {.mapLevel = 100, .price = TutorialPrice::Free},
    .finishedPrice = 4000,
    .changed = Property::TIMER_OF_COOKING_CAKE_STOVE,
    .alsoChanged = Property::TIMER_OF_BURNING_CAKE_STOVE,
    .hintDuties = UpgradeCardRow::kCreatesHintKeys | UpgradeCardRow::kHidesStoveHand,
};

// Gate and shown level are both 21, as in the shashlik row; the two fields are separate, so moving
// the card to another level means changing both.
const UpgradeCardRow kChinies_Rice_StoveUpgradeRow{
    .gateLevel = 21,
    .shownLevel = 21,
    .stepKey = &GameConstants::unlock_Chinies_Rice_Stoves,
    .steps = 2,
    .stepPrices = {400, 900, 0},
    .finishedPrice = 300,
    .changed = Property::TIMER_OF_COOKING_CHINIES_RICE_STOVE,
    .alsoChanged = Property::TIMER_OF_BURNING_CHINIES_RICE_STOVE,
};

// With three steps the last price counts too: 2000, 2800 and 3200, or 8000 coins for the whole
// card. The steak row is the other one with three steps.
const UpgradeCardRow kEggStoveUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockEggStoves,
    .steps = 3,
    .stepPrices = {2000, 2800, 3200},
    .tutorial = {.mapLevel = 100, .price = TutorialPrice::Free},
    .finishedPrice = 4000,
    .changed = Property::TIMER_OF_COOKING_CAKE_STOVE,
    .alsoChanged = Property::TIMER_OF_BURNING_CAKE_STOVE,
    .sizesToSprite = true,
};

// Both steps cost 800, so the card takes 1600 in all at its listed prices. Nothing requires a
// later step to cost more than an earlier one.
const UpgradeCardRow kFishStoveUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockFishStoves,
    .steps = 2,
    .stepPrices = {800, 800, 0},
    .tutorial = {.mapLevel = 5, .price = TutorialPrice::Free},
    .finishedPrice = 300,
    .changed = Property::TIMER_OF_COOKING_FISH_STOVE,
    .alsoChanged = Property::TIMER_OF_BURNING_FISH_STOVE,
};

// The step key is the one that kFishStoreUpgradeRow in SharedPriceCardRows.cpp uses too, so both
// rows are tied to a single key although their prices differ: 1000 and 1800 here, 5500 and 8200
// there.
const UpgradeCardRow kFishesStoveUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockFishChineseStoves,
    .steps = 2,
    .stepPrices = {1000, 1800, 0},
    .tutorial = {.mapLevel = 100, .price = TutorialPrice::Free},
    .finishedPrice = 2200,
    .changed = Property::TIMER_OF_COOKING_CAKE_STOVE,
    .alsoChanged = Property::TIMER_OF_BURNING_CAKE_STOVE,
    .sizesToSprite = true,
};

// The jalaibi, kabab and pratha rows share the gate level 81. None of them gives a `tutorial`, so
// that field keeps its default.
const UpgradeCardRow kJalaibiStoveUpgradeRow{
    .gateLevel = 81,
    .shownLevel = 81,
    .stepKey = &GameConstants::unlockJalaibiStove,
    .steps = 2,
    .stepPrices = {4800, 10000, 0},
    .finishedPrice = 300,
    .changed = Property::TIMER_OF_COOKING_JALAIBI_STOVE,
    .alsoChanged = Property::TIMER_OF_BURNING_JALAIBI_STOVE,
};

const UpgradeCardRow kKababStoveUpgradeRow{
    .gateLevel = 81,
    .shownLevel = 81,
    .stepKey = &GameConstants::unlockKababStoves,
    .steps = 2,
    .stepPrices = {4900, 12500, 0},
    .finishedPrice = 300,
    .changed = Property::TIMER_OF_COOKING_KABAB_STOVE,
    .alsoChanged = Property::TIMER_OF_BURNING_KABAB_STOVE,
};

const UpgradeCardRow kLobsterStoveUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockGhingaStoves,
    .steps = 2,
    .stepPrices = {4000, 6400, 0},
    .tutorial = {.mapLevel = 100, .price = TutorialPrice::Free},
    .finishedPrice = 7600,
    .changed = Property::TIMER_OF_COOKING_CAKE_STOVE,
    .alsoChanged = Property::TIMER_OF_BURNING_CAKE_STOVE,
    .sizesToSprite = true,
};

// The step prices equal those of the cake row, 2000 and 2800, but the finished price is 3200 and
// not 4000. The values are written out in each row, so an edit to one does not follow in the
// other.
const UpgradeCardRow kPancakeStoveUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockPanCakeStoves,
    .steps = 2,
    .stepPrices = {2000, 2800, 0},
    .tutorial = {.mapLevel = 100, .price = TutorialPrice::Free},
    .finishedPrice = 3200,
    .changed = Property::TIMER_OF_COOKING_CAKE_STOVE,
    .alsoChanged = Property::TIMER_OF_BURNING_CAKE_STOVE,
    .sizesToSprite = true,
};

const UpgradeCardRow kPooriStoveUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockPooriStove,
    .steps = 2,
    .stepPrices = {2500, 4000, 0},
    .finishedPrice = 300,
    .changed = Property::TIMER_OF_COOKING_POORI_STOVE,
    .alsoChanged = Property::TIMER_OF_BURNING_POORI_STOVE,
};

const UpgradeCardRow kPrathaStoveUpgradeRow{
    .gateLevel = 81,
    .shownLevel = 81,
    .stepKey = &GameConstants::unlockPrathaStove,
    .steps = 2,
    .stepPrices = {5200, 11900, 0},
    .finishedPrice = 300,
    .changed = Property::TIMER_OF_COOKING_PRATHA_STOVE,
    .alsoChanged = Property::TIMER_OF_BURNING_PRATHA_STOVE,
};

const UpgradeCardRow kShashlikStoveUpgradeRow{
    .gateLevel = 21,
    .shownLevel = 21,
    .stepKey = &GameConstants::unlockShashlikStoves,
    .steps = 2,
    .stepPrices = {400, 750, 0},
    .finishedPrice = 300,
    .changed = Property::TIMER_OF_COOKING_SHASHLIK_STOVE,
    .alsoChanged = Property::TIMER_OF_BURNING_SHASHLIK_STOVE,
};

const UpgradeCardRow kShawarmaBreadStoveUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockShawarmaStove,
    .steps = 2,
    .stepPrices = {4300, 13700, 0},
    .tutorial = {.mapLevel = 100, .price = TutorialPrice::Free},
    .finishedPrice = 300,
    .changed = Property::TIMER_OF_COOKING_SHAWARMA_STOVE,
    .alsoChanged = Property::TIMER_OF_BURNING_SHAWARMA_STOVE,
};

// The tutorial price is of the CoinsMinus kind, which comes with a number in `minus`, 8 here. The
// Free kind used in other rows leaves `minus` out.
const UpgradeCardRow kShawarmaMeatStoveUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockShawarmaMeatStove,
    .steps = 2,
    .stepPrices = {3800, 12200, 0},
    .tutorial = {.mapLevel = 100, .price = TutorialPrice::CoinsMinus, .minus = 8},
    .finishedPrice = 300,
    .changed = Property::TIMER_OF_COOKING_SHAWARMA_MEAT_STOVE,
    .alsoChanged = Property::TIMER_OF_BURNING_SHAWARMA_MEAT_STOVE,
};

// The listed first price is 300, while the tutorial entry for map level 4 is Free; the two are
// held in separate fields, so changing one leaves the other as it is. All three steps together
// cost 1100 at the listed prices.
const UpgradeCardRow kSteakStoveUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockPattyStoves,
    .steps = 3,
    .stepPrices = {300, 300, 500},
    .tutorial = {.mapLevel = 4, .price = TutorialPrice::Free},
    .finishedPrice = 800,
    .changed = Property::TIMER_OF_COOKING_PATTY_STOVE,
    .alsoChanged = Property::TIMER_OF_BURNING_PATTY_STOVE,
    .showsFree = true,
    .hintDuties = UpgradeCardRow::kCreatesHintKeys | UpgradeCardRow::kHidesStoveHand | UpgradeCardRow::kShowsPlateHand,
};

// The step prices match the shawarma bread row, 4300 and 13700, but the tutorial entry follows the
// shawarma meat row, with CoinsMinus and 8.
const UpgradeCardRow kMandiMeatStoveUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockMandiMeatStoves,
    .steps = 2,
    .stepPrices = {4300, 13700, 0},
    .tutorial = {.mapLevel = 100, .price = TutorialPrice::CoinsMinus, .minus = 8},
    .finishedPrice = 300,
    .changed = Property::TIMER_OF_COOKING_MANDI_MEAT_STOVE,
    .alsoChanged = Property::TIMER_OF_BURNING_MANDI_MEAT_STOVE,
};

// The burning timer's enumerator is spelled BURNIG, unlike those in the other rows, and has to be
// written that way here to match ItemsEconomy. The tutorial entry also has its own numbers, map
// level 5 and a `minus` of 7.
const UpgradeCardRow kMandiRiceStoveUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockRiceCookerStove,
    .steps = 2,
    .stepPrices = {2300, 13500, 0},
    .tutorial = {.mapLevel = 5, .price = TutorialPrice::CoinsMinus, .minus = 7},
    .finishedPrice = 300,
    .changed = Property::TIMER_OF_COOKING_RICE_STOVE,
    .alsoChanged = Property::TIMER_OF_BURNIG_RICE_STOVE,
};

}  // namespace zestoria
