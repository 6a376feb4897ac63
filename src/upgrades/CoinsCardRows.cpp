/*
 * Supplies the constant rows that set up the coins cards, as when CakeCoinsUpgrade hands its row
 * to CoinsUpgradeCard. A row gives the level gates, the key for the card's steps, the step prices
 * and the economy property it changes. The rows hold pointers to the key strings, so those strings
 * must live as long as the rows do.
 */
#include "upgrades/CoinsCardRows.h"

#include "data/GameConstants.h"

namespace zestoria {

using GC = GameConstants;
using Property = ItemsEconomy::Property;

namespace {
// A coins card's step key: the coins prefix followed by its machine card's prefix.
const std::string kCakeCoinsUpgradeKey = GC::coinsUpgraded + GC::upgradeCakeMaker;
const std::string kGlassCoinsUpgradeKey = GC::coinsUpgraded + GC::unlockJuiceGlasses;
const std::string kGolGappyCoinsUpgradeKey = GC::coinsUpgraded + GC::upgradeGolGappyMaker;
const std::string kHummusCoinsUpgradeKey = GC::coinsUpgraded + GC::upgradeHummusMaking;
const std::string kLassiGlassCoinsUpgradeKey = GC::coinsUpgraded + GC::unlockLassiGlasses;
// The Tandoor station's own row points to GC::upgradeTandoor as well, so the coins prefix is what
// sets this key apart from the oven's.
const std::string kNanCoinsUpgradeKey = GC::coinsUpgraded + GC::upgradeTandoor;
const std::string kPieCoinsUpgradeKey = GC::coinsUpgraded + GC::upgradePieMaker;
const std::string kSodaGlassCoinsUpgradeKey = GC::coinsUpgraded + GC::unlockSodaGlasses;
const std::string kSugerCaneJuiceCoinsUpgradeKey = GC::coinsUpgraded + GC::unlockJuice_Suger_Cane_Glasses;
}  // namespace

// With steps at 2, the prices are 600 and then 900, 1500 for both; the 0 sits past the last step.
// Designated initializers must follow the order in which the fields are declared, so a new field
// cannot be added just anywhere.
const UpgradeCardRow kCakeCoinsUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &kCakeCoinsUpgradeKey,
    .steps = 2,
    .stepPrices = {600, 900, 0},
    .finishedPrice = 200,
    .changed = Property::PRICE_OF_CAKE,
    .appliedSteps = {2, 2},
    .shownSteps = {2, 2},
};

const UpgradeCardRow kGlassCoinsUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &kGlassCoinsUpgradeKey,
    .steps = 2,
    .stepPrices = {600, 900, 0},
    .finishedPrice = 200,
    .changed = Property::PRICE_OF_COLD_DRINK,
    .appliedSteps = {2, 2},
    .shownSteps = {2, 2},
};

// Both steps cost more than on the cake card, 3000 + 5800 = 8800 against 1500, and appliedSteps
// holds 4 instead of 2.
const UpgradeCardRow kGolGappyCoinsUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &kGolGappyCoinsUpgradeKey,
    .steps = 2,
    .stepPrices = {3000, 5800, 0},
    .finishedPrice = 200,
    .changed = Property::PRICE_OF_GOL_GAPPY,
    .appliedSteps = {4, 4},
    .shownSteps = {4, 4},
};

// This row alone sets orderSprite; the others leave it out and get the field's default.
const UpgradeCardRow kHummusCoinsUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &kHummusCoinsUpgradeKey,
    .steps = 2,
    .stepPrices = {3000, 15000, 0},
    .finishedPrice = 200,
    .changed = Property::PRICE_OF_HUMMUS,
    .orderSprite = &ProductsGame::hummus,
    .appliedSteps = {2, 2},
    .shownSteps = {2, 2},
};

// Its numbers are those of the gol gappy card; only the key and the changed property differ.
const UpgradeCardRow kLassiGlassCoinsUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &kLassiGlassCoinsUpgradeKey,
    .steps = 2,
    .stepPrices = {3000, 5800, 0},
    .finishedPrice = 200,
    .changed = Property::PRICE_OF_LASSI_GLASS,
    .appliedSteps = {4, 4},
    .shownSteps = {4, 4},
};

// The level stands in two separate fields, both 84 here, so moving the gate means editing both if
// they are to stay equal.
const UpgradeCardRow kNanCoinsUpgradeRow{
    .gateLevel = 84,
    .shownLevel = 84,
    .stepKey = &kNanCoinsUpgradeKey,
    .steps = 2,
    .stepPrices = {4000, 12000, 0},
    .finishedPrice = 200,
    .changed = Property::PRICE_OF_NAN,
    .appliedSteps = {4, 4},
    .shownSteps = {8, 8},
};

// Steps and prices are the same as on the cake card, but both level fields are 21 instead of 1.
const UpgradeCardRow kPieCoinsUpgradeRow{
    .gateLevel = 21,
    .shownLevel = 21,
    .stepKey = &kPieCoinsUpgradeKey,
    .steps = 2,
    .stepPrices = {600, 900, 0},
    .finishedPrice = 200,
    .changed = Property::PRICE_OF_PIE,
    .appliedSteps = {2, 2},
    .shownSteps = {2, 2},
};

// Differs from the pie card only in its key and its changed property.
const UpgradeCardRow kSodaGlassCoinsUpgradeRow{
    .gateLevel = 21,
    .shownLevel = 21,
    .stepKey = &kSodaGlassCoinsUpgradeKey,
    .steps = 2,
    .stepPrices = {600, 900, 0},
    .finishedPrice = 200,
    .changed = Property::PRICE_OF_SODA_COLD_DRINK,
    .appliedSteps = {2, 2},
    .shownSteps = {2, 2},
};

// The two steps come to 3600 + 10500 = 14100, less than the 16000 of the naan card, and the level
// fields are 81 instead of 84.
const UpgradeCardRow kSugerCaneJuiceCoinsUpgradeRow{
    .gateLevel = 81,
    .shownLevel = 81,
    .stepKey = &kSugerCaneJuiceCoinsUpgradeKey,
    .steps = 2,
    .stepPrices = {3600, 10500, 0},
    .finishedPrice = 200,
    .changed = Property::PRICE_OF_JUICE_SUGER_CANE,
    .appliedSteps = {4, 4},
    .shownSteps = {8, 8},
};

}  // namespace zestoria
