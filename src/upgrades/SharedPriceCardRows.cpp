#include "upgrades/SharedPriceCardRows.h"

#include "data/GameConstants.h"

namespace zestoria {

using GC = GameConstants;
using Property = ItemsEconomy::Property;
using Row = UpgradeCardRow;

const UpgradeCardRow kCheeseUpgradeRow{
    .gateLevel = 3,
    .shownLevel = 2,
    .stepKey = &GC::unlockCheese,
    .steps = 2,
    .stepPrices = {500, 800, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_VEGITABLE_TOMATO_SALAD,
    .orderSprite = &ProductsGame::cheeseSprite,
    .rowKey = &GC::meatPattyUpgraded,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
};

const UpgradeCardRow kChocolateStoreUpgradeRow{
    .gateLevel = 3,
    .shownLevel = 2,
    .stepKey = &GC::unlockChocolateAdOn,
    .steps = 2,
    .stepPrices = {500, 800, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_VEGITABLE_TOMATO_SALAD,
    .orderSprite = &ProductsGame::chocolateSprite,
    .rowKey = &GC::meatCakeUpgraded,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
};

const UpgradeCardRow kCoffeeBakeryStoreUpgradeRow{
    .gateLevel = 3,
    .shownLevel = 2,
    .stepKey = &GC::unlockCoffeeMugsAdOn,
    .steps = 2,
    .stepPrices = {500, 800, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_VEGITABLE_TOMATO_SALAD,
    .orderSprite = &ProductsGame::strabberySprite,
    .rowKey = &GC::meatCakeUpgraded,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
};

const UpgradeCardRow kEggBreadStoreUpgradeRow{
    .gateLevel = 3,
    .shownLevel = 2,
    .stepKey = &GC::unlockBread,
    .steps = 2,
    .stepPrices = {500, 800, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_VEGITABLE_TOMATO_SALAD,
    .orderSprite = &ProductsGame::eggBreadSprite,
    .rowKey = &GC::eggBreakfastUpgraded,
    .sizesToSprite = true,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
};

const UpgradeCardRow kEggCheeseStoreUpgradeRow{
    .gateLevel = 3,
    .shownLevel = 2,
    .stepKey = &GC::unlockButter,
    .steps = 2,
    .stepPrices = {500, 800, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_VEGITABLE_TOMATO_SALAD,
    .orderSprite = &ProductsGame::eggCheeseSprite,
    .rowKey = &GC::eggBreakfastUpgraded,
    .sizesToSprite = true,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
};

const UpgradeCardRow kEggChickenStoreUpgradeRow{
    .gateLevel = 3,
    .shownLevel = 2,
    .stepKey = &GC::unlockChicken,
    .steps = 2,
    .stepPrices = {500, 800, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_VEGITABLE_TOMATO_SALAD,
    .orderSprite = &ProductsGame::eggChickenSprite,
    .rowKey = &GC::eggBreakfastUpgraded,
    .sizesToSprite = true,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
};

const UpgradeCardRow kFishSaladStoreUpgradeRow{
    .gateLevel = 3,
    .shownLevel = 2,
    .stepKey = &GC::unlockFishSaladADon,
    .steps = 2,
    .stepPrices = {1500, 2400, 0},
    .finishedPrice = 3300,
    .changed = Property::PRICE_OF_VEGITABLE_TOMATO_SALAD,
    .orderSprite = &ProductsGame::FishSalad,
    .rowKey = &GC::eggBreakfastUpgraded,
    .sizesToSprite = true,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
};

const UpgradeCardRow kFishStoreUpgradeRow{
    .gateLevel = 3,
    .shownLevel = 2,
    .stepKey = &GC::unlockFishChineseStoves,
    .steps = 2,
    .stepPrices = {5500, 8200, 0},
    .finishedPrice = 10900,
    .changed = Property::PRICE_OF_VEGITABLE_TOMATO_SALAD,
    .sizesToSprite = true,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
};

const UpgradeCardRow kGolGappayDheeStoreUpgradeRow{
    .gateLevel = 3,
    .shownLevel = 2,
    .stepKey = &GC::unlockGolGapppayDhee,
    .steps = 2,
    .stepPrices = {1500, 2400, 0},
    .finishedPrice = 3300,
    .changed = Property::PRICE_OF_VEGITABLE_TOMATO_SALAD,
    .orderSprite = &ProductsGame::GolGapppayChanay,
    .rowKey = &GC::unlockGolGapppayDhee,
    .sizesToSprite = true,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
};

const UpgradeCardRow kGolGappayStoreUpgradeRow{
    .gateLevel = 3,
    .shownLevel = 2,
    .stepKey = &GC::GolGapppayUpgraded,
    .steps = 2,
    .stepPrices = {1500, 2400, 0},
    .finishedPrice = 3300,
    .changed = Property::PRICE_OF_VEGITABLE_TOMATO_SALAD,
    .orderSprite = &ProductsGame::golGappy,
    .rowKey = &GC::GolGapppayUpgraded,
    .sizesToSprite = true,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
};

const UpgradeCardRow kGolGappayWaterStoreUpgradeRow{
    .gateLevel = 3,
    .shownLevel = 2,
    .stepKey = &GC::GolGapppayWaterUpgraded,
    .steps = 2,
    .stepPrices = {1500, 2400, 0},
    .finishedPrice = 3300,
    .changed = Property::PRICE_OF_VEGITABLE_TOMATO_SALAD,
    .orderSprite = &ProductsGame::GolGapppayWater,
    .rowKey = &GC::GolGapppayWaterUpgraded,
    .sizesToSprite = true,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
};

const UpgradeCardRow kLobsterStoreUpgradeRow{
    .gateLevel = 3,
    .shownLevel = 2,
    .stepKey = &GC::lobsterUpgraded,
    .steps = 2,
    .stepPrices = {1500, 2400, 0},
    .finishedPrice = 3300,
    .changed = Property::PRICE_OF_VEGITABLE_TOMATO_SALAD,
    .sizesToSprite = true,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
};

const UpgradeCardRow kPancakeAdOnUpdateRow{
    .gateLevel = 3,
    .shownLevel = 2,
    .stepKey = &GC::unlockPanCakeADon,
    .steps = 2,
    .stepPrices = {500, 800, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_VEGITABLE_TOMATO_SALAD,
    .orderSprite = &ProductsGame::pancakeAddsOnsSprite,
    .rowKey = &GC::eggBreakfastUpgraded,
    .sizesToSprite = true,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
};

const UpgradeCardRow kPancakePanStoreUpgradeRow{
    .gateLevel = 3,
    .shownLevel = 2,
    .stepKey = &GC::panCakeBreakfastUpgraded,
    .steps = 2,
    .stepPrices = {500, 800, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_VEGITABLE_TOMATO_SALAD,
    .orderSprite = &ProductsGame::pancakeSprite,
    .rowKey = &GC::eggBreakfastUpgraded,
    .sizesToSprite = true,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
};

const UpgradeCardRow kPlatterKatchupStoreUpgradeRow{
    .gateLevel = 3,
    .shownLevel = 2,
    .stepKey = &GC::unlockPlatterKatchup,
    .steps = 2,
    .stepPrices = {1500, 2400, 0},
    .finishedPrice = 3300,
    .changed = Property::PRICE_OF_VEGITABLE_TOMATO_SALAD,
    .orderSprite = &ProductsGame::platterKatchup,
    .rowKey = &GC::unlockPlatterKatchup,
    .sizesToSprite = true,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
};

const UpgradeCardRow kPlatterSaladStoreUpgradeRow{
    .gateLevel = 3,
    .shownLevel = 2,
    .stepKey = &GC::unlockPlatterSaladADon,
    .steps = 2,
    .stepPrices = {1500, 2400, 0},
    .finishedPrice = 3300,
    .changed = Property::PRICE_OF_VEGITABLE_TOMATO_SALAD,
    .orderSprite = &ProductsGame::platterSalad,
    .rowKey = &GC::unlockPlatterSaladADon,
    .sizesToSprite = true,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
};

const UpgradeCardRow kPlatterStoreUpgradeRow{
    .gateLevel = 3,
    .shownLevel = 2,
    .stepKey = &GC::unlockPlatterStoves,
    .steps = 2,
    .stepPrices = {0, 8200, 0},
    .finishedPrice = 10900,
    .changed = Property::PRICE_OF_VEGITABLE_TOMATO_SALAD,
    .showsFree = true,
    .sizesToSprite = true,
    .hintDuties = Row::kCreatesHintKeys | Row::kHidesStoveHandLast | Row::kShowsPlatterHand,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
};

const UpgradeCardRow kPurpleBerryStoreUpgradeRow{
    .gateLevel = 3,
    .shownLevel = 2,
    .stepKey = &GC::unlockPurpleBerryAdOn,
    .steps = 2,
    .stepPrices = {500, 800, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_VEGITABLE_TOMATO_SALAD,
    .orderSprite = &ProductsGame::purpleBerrySprite,
    .rowKey = &GC::meatCakeUpgraded,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
};

const UpgradeCardRow kStrawbrryStoreUpgradeRow{
    .gateLevel = 3,
    .shownLevel = 2,
    .stepKey = &GC::unlockStrawbrryAdOn,
    .steps = 2,
    .stepPrices = {500, 800, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_VEGITABLE_TOMATO_SALAD,
    .orderSprite = &ProductsGame::strabberySprite,
    .rowKey = &GC::meatCakeUpgraded,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
};

const UpgradeCardRow kTomatoUpgradeRow{
    .gateLevel = 3,
    .shownLevel = 2,
    .stepKey = &GC::unlockTomato,
    .steps = 2,
    .stepPrices = {500, 800, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_VEGITABLE_TOMATO_SALAD,
    .orderSprite = &ProductsGame::Mix_Vegi_Sprite,
    .rowKey = &GC::meatPattyUpgraded,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
};

}  // namespace zestoria
