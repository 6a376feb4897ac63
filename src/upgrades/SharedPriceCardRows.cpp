/*
 * Builds the rows of the cards that all raise one stored price. sharedPriceRow fills in what they
 * have in common, and each row adds its step key, price tier, order sprite, row key and face.
 * Because `changed` names the same property in every row, steps bought on different cards add up:
 * two steps on each of the 20 cards raise the price by 40 in total. A change inside the helper
 * reaches every one of these cards.
 */
#include "upgrades/SharedPriceCardRows.h"

#include "data/GameConstants.h"

namespace zestoria {

using GC = GameConstants;
using Property = ItemsEconomy::Property;
using Row = UpgradeCardRow;

namespace {

// The step prices of a shared-price card and the placeholder price it shows once finished.
struct PriceTier {
  // Three entries because some cards elsewhere have three steps. The cards here have two, so the
  // last entry is 0 in each tier.
  std::array<int32_t, 3> stepPrices;
  int32_t finishedPrice;
};
// In each tier the finished price carries on the rise between the two steps: 500, 800, 1100 here
// goes up by 300, the middle tier by 900 and the high tier by 2700. The middle tier is three times
// the low one throughout.
constexpr PriceTier kLowTier{{500, 800, 0}, 1100};
constexpr PriceTier kMiddleTier{{1500, 2400, 0}, 3300};
constexpr PriceTier kHighTier{{5500, 8200, 0}, 10900};

// Names the choice behind the row's sizesToSprite flag, so that a call reads as Face::SpriteSize
// and not as a bare true.
enum class Face : bool { CardSize, SpriteSize };

// Every shared-price card opens on level 3 and has two steps, each raising the shared price by 1.
// constexpr keeps the rows constant-initialized, so other files may read them during start-up.
constexpr UpgradeCardRow sharedPriceRow(const std::string* stepKey, PriceTier tier,
                                        std::string ProductsGame::*orderSprite, const std::string* rowKey,
                                        Face face) {
  // Designated initializers must follow the order in which UpgradeCardRow declares its fields. The
  // keys go in as addresses, so building a row does not read the strings and does not depend on
  // their being initialized first.
  return UpgradeCardRow{
      .gateLevel = 3,
      .shownLevel = 2,
      .stepKey = stepKey,
      .steps = 2,
      .stepPrices = tier.stepPrices,
      .finishedPrice = tier.finishedPrice,
      .changed = Property::PRICE_OF_VEGITABLE_TOMATO_SALAD,
      .orderSprite = orderSprite,
      .rowKey = rowKey,
      .sizesToSprite = face == Face::SpriteSize,
      .appliedSteps = {1, 1},
      .shownSteps = {1, 1},
  };
}

}  // namespace

using PG = ProductsGame;

const UpgradeCardRow kCheeseUpgradeRow =
    sharedPriceRow(&GC::unlockCheese, kLowTier, &PG::cheeseSprite, &GC::meatPattyUpgraded, Face::CardSize);
const UpgradeCardRow kChocolateStoreUpgradeRow =
    sharedPriceRow(&GC::unlockChocolateAdOn, kLowTier, &PG::chocolateSprite, &GC::meatCakeUpgraded, Face::CardSize);
const UpgradeCardRow kCoffeeBakeryStoreUpgradeRow =
    sharedPriceRow(&GC::unlockCoffeeMugsAdOn, kLowTier, &PG::strabberySprite, &GC::meatCakeUpgraded, Face::CardSize);
const UpgradeCardRow kEggBreadStoreUpgradeRow =
    sharedPriceRow(&GC::unlockBread, kLowTier, &PG::eggBreadSprite, &GC::eggBreakfastUpgraded, Face::SpriteSize);
const UpgradeCardRow kEggCheeseStoreUpgradeRow =
    sharedPriceRow(&GC::unlockButter, kLowTier, &PG::eggCheeseSprite, &GC::eggBreakfastUpgraded, Face::SpriteSize);
const UpgradeCardRow kEggChickenStoreUpgradeRow =
    sharedPriceRow(&GC::unlockChicken, kLowTier, &PG::eggChickenSprite, &GC::eggBreakfastUpgraded, Face::SpriteSize);
const UpgradeCardRow kFishSaladStoreUpgradeRow =
    sharedPriceRow(&GC::unlockFishSaladADon, kMiddleTier, &PG::FishSalad, &GC::eggBreakfastUpgraded, Face::SpriteSize);
// This card has no order sprite and no row key. The null member pointer matters in
// PriceUpgradeCard::writeOrderSprite, whose single-row path returns early on it and does not write
// through it.
const UpgradeCardRow kFishStoreUpgradeRow =
    sharedPriceRow(&GC::unlockFishChineseStoves, kHighTier, nullptr, nullptr, Face::SpriteSize);
const UpgradeCardRow kGolGappayDheeStoreUpgradeRow = sharedPriceRow(
    &GC::unlockGolGapppayDhee, kMiddleTier, &PG::GolGapppayChanay, &GC::unlockGolGapppayDhee, Face::SpriteSize);
// The same key serves as step key and row key here, as in several of the gol gappay and platter
// rows, so renaming it affects both uses.
const UpgradeCardRow kGolGappayStoreUpgradeRow =
    sharedPriceRow(&GC::GolGapppayUpgraded, kMiddleTier, &PG::golGappy, &GC::GolGapppayUpgraded, Face::SpriteSize);
const UpgradeCardRow kGolGappayWaterStoreUpgradeRow = sharedPriceRow(
    &GC::GolGapppayWaterUpgraded, kMiddleTier, &PG::GolGapppayWater, &GC::GolGapppayWaterUpgraded, Face::SpriteSize);
const UpgradeCardRow kLobsterStoreUpgradeRow =
    sharedPriceRow(&GC::lobsterUpgraded, kMiddleTier, nullptr, nullptr, Face::SpriteSize);
const UpgradeCardRow kPancakeAdOnUpdateRow = sharedPriceRow(
    &GC::unlockPanCakeADon, kLowTier, &PG::pancakeAddsOnsSprite, &GC::eggBreakfastUpgraded, Face::SpriteSize);
const UpgradeCardRow kPancakePanStoreUpgradeRow = sharedPriceRow(
    &GC::panCakeBreakfastUpgraded, kLowTier, &PG::pancakeSprite, &GC::eggBreakfastUpgraded, Face::SpriteSize);
const UpgradeCardRow kPlatterKatchupStoreUpgradeRow = sharedPriceRow(
    &GC::unlockPlatterKatchup, kMiddleTier, &PG::platterKatchup, &GC::unlockPlatterKatchup, Face::SpriteSize);
const UpgradeCardRow kPlatterSaladStoreUpgradeRow = sharedPriceRow(
    &GC::unlockPlatterSaladADon, kMiddleTier, &PG::platterSalad, &GC::unlockPlatterSaladADon, Face::SpriteSize);
// The platter stoves give their first step away and guide the first purchases by hand.
const UpgradeCardRow kPlatterStoreUpgradeRow = [] {
  // Starts from the common high-tier row and changes only what differs, inside a lambda called at
  // once so that the finished row can still be const. The step prices go from 5500 and 8200 to 0
  // and 8200; the finished price stays 10900.
  UpgradeCardRow row = sharedPriceRow(&GC::unlockPlatterStoves, kHighTier, nullptr, nullptr, Face::SpriteSize);
  row.stepPrices[0] = 0;
  row.showsFree = true;
  // The duties are bit flags joined with |, so one can be added or dropped without touching the
  // others.
  row.hintDuties = Row::kCreatesHintKeys | Row::kHidesStoveHandLast | Row::kShowsPlatterHand;
  return row;
}();
const UpgradeCardRow kPurpleBerryStoreUpgradeRow =
    sharedPriceRow(&GC::unlockPurpleBerryAdOn, kLowTier, &PG::purpleBerrySprite, &GC::meatCakeUpgraded, Face::CardSize);
const UpgradeCardRow kStrawbrryStoreUpgradeRow =
    sharedPriceRow(&GC::unlockStrawbrryAdOn, kLowTier, &PG::strabberySprite, &GC::meatCakeUpgraded, Face::CardSize);
const UpgradeCardRow kTomatoUpgradeRow =
    sharedPriceRow(&GC::unlockTomato, kLowTier, &PG::Mix_Vegi_Sprite, &GC::meatPattyUpgraded, Face::CardSize);

}  // namespace zestoria
