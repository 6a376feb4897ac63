/*
 * Defines the settings rows of the plate cards and of the cup cake card. None of them sets a
 * changed property, step values or an order sprite; they differ in key, levels, prices, tutorial
 * and a few flags. The steps field has to agree with the number of prices filled in, since the
 * remaining slots are 0. A row without a tutorial entry keeps the default from UpgradeCardRow.
 */
#include "upgrades/PlateCardRows.h"

#include "data/GameConstants.h"

namespace zestoria {

using Property = ItemsEconomy::Property;
using TutorialPrice = UpgradeCardRow::TutorialPrice;

// The only row whose tutorial uses StepPrice; the other tutorials here are Free, apart from the
// one in kShawarmaPlatesUpgradeRow.
const UpgradeCardRow kCakePlatesUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockCakePlates,
    .steps = 2,
    .stepPrices = {1500, 2000, 0},
    .tutorial = {.mapLevel = 4, .price = TutorialPrice::StepPrice},
    .finishedPrice = 2500,
    .hintDuties = UpgradeCardRow::kHidesPlateHand,
};

const UpgradeCardRow kDosaPlatesUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockDosaPlates,
    .steps = 2,
    .stepPrices = {2500, 4000, 0},
    .finishedPrice = 600,
};

// Sells a single step, so only the first price, 1800, is filled in, and the finished price repeats
// it. Raising steps to 2 without a second price would leave that step at 0.
const UpgradeCardRow kEggPlatesUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockEggPlates,
    .steps = 1,
    .stepPrices = {1800, 0, 0},
    .tutorial = {.mapLevel = 4, .price = TutorialPrice::Free},
    .finishedPrice = 1800,
    .sizesToSprite = true,
    .hintDuties = UpgradeCardRow::kHidesPlateHand,
};

// Matches the ghulab jamin, gol gappay, lobster and narial rows in everything but the stepKey. A
// price change meant for the whole group has to be made in each of the five.
const UpgradeCardRow kFishChinesePlatesUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockFishChinesePlates,
    .steps = 2,
    .stepPrices = {3400, 4300, 0},
    .tutorial = {.mapLevel = 4, .price = TutorialPrice::Free},
    .finishedPrice = 5500,
    .sizesToSprite = true,
};

// The one tutorial here set to map level 6; the others use 4.
const UpgradeCardRow kFishPlatesUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockFishPlates,
    .steps = 2,
    .stepPrices = {250, 550, 0},
    .tutorial = {.mapLevel = 6, .price = TutorialPrice::Free},
    .finishedPrice = 600,
};

const UpgradeCardRow kGhulabJaminPlatesUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockGhulabJaminPlates,
    .steps = 2,
    .stepPrices = {3400, 4300, 0},
    .tutorial = {.mapLevel = 4, .price = TutorialPrice::Free},
    .finishedPrice = 5500,
    .sizesToSprite = true,
};

const UpgradeCardRow kGolGappayPlatesUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockGolGappayPlates,
    .steps = 2,
    .stepPrices = {3400, 4300, 0},
    .tutorial = {.mapLevel = 4, .price = TutorialPrice::Free},
    .finishedPrice = 5500,
    .sizesToSprite = true,
};

const UpgradeCardRow kJalaibiPlatesUpgradeRow{
    .gateLevel = 81,
    .shownLevel = 81,
    .stepKey = &GameConstants::unlockJalaibiPlates,
    .steps = 2,
    .stepPrices = {4300, 11000, 0},
    .finishedPrice = 600,
};

// The key is unlockGhinghaPlates, so a search for lobster among the GameConstants uses does not
// find it.
const UpgradeCardRow kLobsterPlatesUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockGhinghaPlates,
    .steps = 2,
    .stepPrices = {3400, 4300, 0},
    .tutorial = {.mapLevel = 4, .price = TutorialPrice::Free},
    .finishedPrice = 5500,
    .sizesToSprite = true,
};

const UpgradeCardRow kMandiPlatesUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockMandiPlate,
    .steps = 2,
    .stepPrices = {3900, 14500, 0},
    .tutorial = {.mapLevel = 4, .price = TutorialPrice::Free},
    .finishedPrice = 600,
};

const UpgradeCardRow kNarialPlatesUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockNarialPlates,
    .steps = 2,
    .stepPrices = {3400, 4300, 0},
    .tutorial = {.mapLevel = 4, .price = TutorialPrice::Free},
    .finishedPrice = 5500,
    .sizesToSprite = true,
};

const UpgradeCardRow kOnionPlatesUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockOnionPlate,
    .steps = 2,
    .stepPrices = {2000, 3000, 0},
    .finishedPrice = 600,
};

const UpgradeCardRow kPancakePlatesUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockPanCakePlates,
    .steps = 1,
    .stepPrices = {1800, 0, 0},
    .tutorial = {.mapLevel = 4, .price = TutorialPrice::Free},
    .finishedPrice = 1800,
    .sizesToSprite = true,
    .hintDuties = UpgradeCardRow::kHidesPlateHand,
};

// Has its own key beside kPlatesScene2UpgradeRow, so the two cards advance separately though both
// open at level 21. Their first steps cost the same, 300, and their second steps 650 and 550.
const UpgradeCardRow kPlateRiceScene2UpgradeRow{
    .gateLevel = 21,
    .shownLevel = 21,
    .stepKey = &GameConstants::unlockScene2PlateRice,
    .steps = 2,
    .stepPrices = {300, 650, 0},
    .finishedPrice = 300,
};

const UpgradeCardRow kPlatesScene2UpgradeRow{
    .gateLevel = 21,
    .shownLevel = 21,
    .stepKey = &GameConstants::unlockScene2Plates,
    .steps = 2,
    .stepPrices = {300, 550, 0},
    .finishedPrice = 600,
};

// Three steps fill all three price slots: 550 + 550 + 600 = 1700 for the whole card.
const UpgradeCardRow kPlatesUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockPlates,
    .steps = 3,
    .stepPrices = {550, 550, 600},
    .tutorial = {.mapLevel = 4, .price = TutorialPrice::Free},
    .finishedPrice = 800,
    .showsFree = true,
    .hintDuties = UpgradeCardRow::kHidesPlateHand,
};

// Has the prices of the kFishChinesePlatesUpgradeRow group, and adds showsFree and the
// kHidesPlateHand duty.
const UpgradeCardRow kPlatterPlatesUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockPlatterPlates,
    .steps = 2,
    .stepPrices = {3400, 4300, 0},
    .tutorial = {.mapLevel = 4, .price = TutorialPrice::Free},
    .finishedPrice = 5500,
    .showsFree = true,
    .sizesToSprite = true,
    .hintDuties = UpgradeCardRow::kHidesPlateHand,
};

const UpgradeCardRow kPooriPlatesUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockPooriPlate,
    .steps = 2,
    .stepPrices = {3000, 5000, 0},
    .finishedPrice = 600,
};

const UpgradeCardRow kPrathaPlatesUpgradeRow{
    .gateLevel = 81,
    .shownLevel = 81,
    .stepKey = &GameConstants::unlockPrathaPlate,
    .steps = 2,
    .stepPrices = {5500, 11500, 0},
    .finishedPrice = 600,
};

// The only row with CoinsMinus, and so the only one that sets minus, here 10. If the price kind
// changes, minus should be looked at with it.
const UpgradeCardRow kShawarmaPlatesUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockShawarmaPlates,
    .steps = 2,
    .stepPrices = {3500, 13500, 0},
    .tutorial = {.mapLevel = 4, .price = TutorialPrice::CoinsMinus, .minus = 10},
    .finishedPrice = 600,
};

const UpgradeCardRow kSheeraPlatesUpgradeRow{
    .gateLevel = 81,
    .shownLevel = 81,
    .stepKey = &GameConstants::unlockSheeraPlate,
    .steps = 2,
    .stepPrices = {3000, 9500, 0},
    .finishedPrice = 600,
};

// Has three steps like kPlatesUpgradeRow, costing 500 + 800 + 950 = 2250 in all, but no tutorial
// and no flags. Its key is cupCakeUpgraded, while the plate rows use keys that begin with unlock.
const UpgradeCardRow kCupCakeUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::cupCakeUpgraded,
    .steps = 3,
    .stepPrices = {500, 800, 950},
    .finishedPrice = 1200,
};

}  // namespace zestoria
