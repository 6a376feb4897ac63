/*
 * Holds the fixed data of the machine cards, one constant row per card, which a card's constructor
 * passes to its base class and the table of kitchen card classes lists by name. A row ties the key
 * that stores the card's step to its prices, the economy time it changes and, where given, the
 * order picture it writes. C++ requires the named fields to follow their declaration order, and a
 * field left out takes its default. In each two-step row the third price is 0 and only fills the
 * array. gateLevel and shownLevel are equal in every row.
 */
#include "upgrades/MachineCardRows.h"

#include "data/GameConstants.h"

namespace zestoria {

using Property = ItemsEconomy::Property;
using TutorialPrice = UpgradeCardRow::TutorialPrice;

// The two steps cost 300 and 1100, so 1400 in all. Push::GlassImages selects the push that
// CoinsUpgradeCard receives in changeGlassUpgradeImages.
const UpgradeCardRow kCakeMakerUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::upgradeCakeMaker,
    .steps = 2,
    .stepPrices = {300, 1100, 0},
    .tutorial = {.mapLevel = 7, .price = TutorialPrice::Free},
    .finishedPrice = 300,
    .changed = Property::TIMER_OF_CAKE_MAKING,
    .orderSprite = &ProductsGame::cakeSprite,
    .push = UpgradeCardRow::Push::GlassImages,
};

// Changes TIMER_OF_JUICER, which several other rows here name too, so these cards all act on one
// shared time and not on a time of their own.
const UpgradeCardRow kCoffeeBreakfastMachineUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockJuiceGlasses,
    .steps = 2,
    .stepPrices = {350, 1100, 0},
    .tutorial = {.mapLevel = 8, .price = TutorialPrice::Free},
    .finishedPrice = 300,
    .changed = Property::TIMER_OF_JUICER,
    .orderSprite = &ProductsGame::Drink3Glass,
    .push = UpgradeCardRow::Push::GlassImages,
};

// Writes the same order picture field, Drink3Glass, as the coffee machine's row above and the soup
// row below, but keeps its step under its own key. A row with sizesToSprite has no push here.
const UpgradeCardRow kCoffeeBreakfastUpdateRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockCoffeeBreakFastGlasses,
    .steps = 2,
    .stepPrices = {2100, 3000, 0},
    .tutorial = {.mapLevel = 8, .price = TutorialPrice::Free},
    .finishedPrice = 4000,
    .changed = Property::TIMER_OF_JUICER,
    .orderSprite = &ProductsGame::Drink3Glass,
    .sizesToSprite = true,
};

// Opens at level 1 but has no tutorial entry, so the tutorial fields keep their defaults.
const UpgradeCardRow kGolGappy_MakerUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::upgradeGolGappyMaker,
    .steps = 2,
    .stepPrices = {2500, 4000, 0},
    .finishedPrice = 300,
    .changed = Property::TIMER_OF_GOL_GAPPY_MAKING,
    .orderSprite = &ProductsGame::golGappy,
    .push = UpgradeCardRow::Push::GlassImages,
};

// Names no order picture, because HummusCoinsUpgrade writes the hummus's picture from its own
// count. This step key is also separate from the bowl count that HummusMakerUpgrade::applyStep
// raises.
const UpgradeCardRow kHummusMakerUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::upgradeHummusMaking,
    .steps = 2,
    .stepPrices = {4300, 14000, 0},
    .tutorial = {.mapLevel = 7, .price = TutorialPrice::Free},
    .finishedPrice = 300,
    .changed = Property::TIMER_OF_HUMMUS,
};

// The one row here with three steps, so its third price is a real one: 400, 800 and 1030 make
// 2230. The time named here is the one IceCreamMachineUpgrade::applyStep lowers itself, by 6 s
// over the three steps.
const UpgradeCardRow kIceCreamMachineUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockIceCreamGlasses,
    .steps = 3,
    .stepPrices = {400, 800, 1030},
    .finishedPrice = 300,
    .changed = Property::TIMER_OF_ICE_CREAM,
    .orderSprite = &ProductsGame::juiceSprite,
};

const UpgradeCardRow kJuiceSugerCaneMachineUpgradeRow{
    .gateLevel = 81,
    .shownLevel = 81,
    .stepKey = &GameConstants::unlockJuice_Suger_Cane_Glasses,
    .steps = 2,
    .stepPrices = {5000, 13500, 0},
    .finishedPrice = 300,
    .changed = Property::TIMER_OF_JUICE_SUGER_CANE_MACHINE,
    .orderSprite = &ProductsGame::sugerCaneJuiceGlass,
    .push = UpgradeCardRow::Push::GlassImages,
};

// Shares the juiceSprite field with the ice-cream row, so both cards name the same order picture.
const UpgradeCardRow kJuicerMachineUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockBurgerJuiceGlasses,
    .steps = 2,
    .stepPrices = {350, 1100, 0},
    .tutorial = {.mapLevel = 8, .price = TutorialPrice::Free},
    .finishedPrice = 300,
    .changed = Property::TIMER_OF_JUICER,
    .orderSprite = &ProductsGame::juiceSprite,
};

const UpgradeCardRow kJuicerPancakeMachineUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockDrinkGlasses,
    .steps = 2,
    .stepPrices = {2100, 3000, 0},
    .tutorial = {.mapLevel = 8, .price = TutorialPrice::Free},
    .finishedPrice = 4000,
    .changed = Property::TIMER_OF_JUICER,
    .orderSprite = &ProductsGame::Drink4Glass,
    .sizesToSprite = true,
};

const UpgradeCardRow kLassi_Chatti_UpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockLassiGlasses,
    .steps = 2,
    .stepPrices = {2500, 4000, 0},
    .finishedPrice = 300,
    .changed = Property::TIMER_OF_CHATTI_LASSI,
    .orderSprite = &ProductsGame::lassiGlass,
    .push = UpgradeCardRow::Push::GlassImages,
};

const UpgradeCardRow kLemonDrinksMachineUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockLemonJuiceGlasses,
    .steps = 2,
    .stepPrices = {4300, 7000, 0},
    .tutorial = {.mapLevel = 8, .price = TutorialPrice::Free},
    .finishedPrice = 10000,
    .changed = Property::TIMER_OF_JUICER,
    .orderSprite = &ProductsGame::LemonDrink,
    .sizesToSprite = true,
};

// The rows that open later than level 1, at 21, 81 or 84, carry no tutorial entry.
const UpgradeCardRow kPieMakerUpgradeRow{
    .gateLevel = 21,
    .shownLevel = 21,
    .stepKey = &GameConstants::upgradePieMaker,
    .steps = 2,
    .stepPrices = {400, 1100, 0},
    .finishedPrice = 300,
    .changed = Property::TIMER_OF_PIE_MAKING,
    .orderSprite = &ProductsGame::pieSprite,
    .push = UpgradeCardRow::Push::GlassImages,
};

const UpgradeCardRow kSodaMachineUpgradeRow{
    .gateLevel = 21,
    .shownLevel = 21,
    .stepKey = &GameConstants::unlockSodaGlasses,
    .steps = 2,
    .stepPrices = {400, 1000, 0},
    .finishedPrice = 300,
    .changed = Property::TIMER_OF_SODA_MACHINE,
    .orderSprite = &ProductsGame::sodaSprite,
    .push = UpgradeCardRow::Push::GlassImages,
};

const UpgradeCardRow kSoupBreakfastUpdateRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockSoupGlasses,
    .steps = 2,
    .stepPrices = {4300, 7000, 0},
    .tutorial = {.mapLevel = 8, .price = TutorialPrice::Free},
    .finishedPrice = 10000,
    .changed = Property::TIMER_OF_JUICER,
    .orderSprite = &ProductsGame::Drink3Glass,
    .sizesToSprite = true,
};

// Uses the other push, for the naan card; changeNanUpgradeImages there forwards to the glass push,
// so the effect is the same.
const UpgradeCardRow kTandoorUpgradeRow{
    .gateLevel = 84,
    .shownLevel = 84,
    .stepKey = &GameConstants::upgradeTandoor,
    .steps = 2,
    .stepPrices = {4800, 14500, 0},
    .finishedPrice = 300,
    .changed = Property::TIMER_OF_TANDOOR,
    .orderSprite = &ProductsGame::nan,
    .push = UpgradeCardRow::Push::NanImages,
};

// The one tutorial price here that is not Free: CoinsMinus comes with a value in minus, which the
// Free rows leave at its default. No order picture is named.
const UpgradeCardRow kTurkishTeaUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockCoffee_Cups,
    .steps = 2,
    .stepPrices = {6500, 17500, 0},
    .tutorial = {.mapLevel = 8, .price = TutorialPrice::CoinsMinus, .minus = 7},
    .finishedPrice = 300,
    .changed = Property::TIMER_OF_COFFEE_MACHINE,
};

// Has the finished price of the sizesToSprite rows for coffee and pancake drinks, 4000, but does
// not set that flag.
const UpgradeCardRow kWafleMachineUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockWafleGlasses,
    .steps = 2,
    .stepPrices = {1750, 2500, 0},
    .tutorial = {.mapLevel = 8, .price = TutorialPrice::Free},
    .finishedPrice = 4000,
    .changed = Property::TIMER_OF_JUICER,
    .orderSprite = &ProductsGame::wafleSprite,
};

}  // namespace zestoria
