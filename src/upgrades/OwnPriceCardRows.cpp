/*
 * Defines the settings rows for cards that raise one item's own price. Each row names a
 * GameConstants key, the ItemsEconomy property it changes, two step prices and the applied and
 * shown step values; no two rows here share a step key or a property. Some sauces and sides also
 * carry a rowKey, which is the stepKey of a main dish's row. Fields left out keep the defaults of
 * UpgradeCardRow, and the designators must follow its declaration order. The header must stay
 * included, since its extern declarations give these constants external linkage.
 */
#include "upgrades/OwnPriceCardRows.h"

#include "data/GameConstants.h"

namespace zestoria {

using GC = GameConstants;
using Property = ItemsEconomy::Property;

// The rowKey is the stepKey of kShashlikUpgradeRow, so a change to that key reaches this card too.
// With two steps, only 600 and 1000 are filled in and the third price stays 0. The shown level,
// 24, lies one below the gate, 25.
const UpgradeCardRow kBBQSauceUpgradeRow{
    .gateLevel = 25,
    .shownLevel = 24,
    .stepKey = &GC::unlockBBQSauce,
    .steps = 2,
    .stepPrices = {600, 1000, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_BBQ_SAUCE,
    .orderSprite = &ProductsGame::bbqSauceSprite,
    .rowKey = &GC::meatShashlikUpgraded,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
};

// Applied and shown values agree here, 2 then 4. They are separate fields, so changing one pair
// leaves the other as it was.
const UpgradeCardRow kBhajiUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GC::bhajiUpgraded,
    .steps = 2,
    .stepPrices = {2000, 3000, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_BHAJI,
    .orderSprite = &ProductsGame::pooriBhaji,
    .appliedSteps = {2, 4},
    .shownSteps = {2, 4},
};

// The rowKey points at the rice card's key, while this card's own step is kept under
// unlockChinies_Rice_Salad. Swapping the two would tie the salad's steps to the rice.
const UpgradeCardRow kChinies_Rice_Salad_UpgradeRow{
    .gateLevel = 27,
    .shownLevel = 26,
    .stepKey = &GC::unlockChinies_Rice_Salad,
    .steps = 2,
    .stepPrices = {500, 800, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_CHINIES_RICE_SALAD,
    .orderSprite = &ProductsGame::chinies_Rice_Salad_Sprite,
    .rowKey = &GC::chiniesRiceUpgraded,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
};

// Shares its rowKey with the salad row but has its own step key, property and sprite. The gates
// run 21 for rice, 24 for sauce and 27 for salad, so the dish has the lowest gate of the three.
const UpgradeCardRow kChinies_Rice_Sauce_UpgradeRow{
    .gateLevel = 24,
    .shownLevel = 23,
    .stepKey = &GC::unlockChiniesRiceSauce,
    .steps = 2,
    .stepPrices = {500, 900, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_CHINIES_RICE_SAUCE,
    .orderSprite = &ProductsGame::chinies_Rice_Sauce_Sprite,
    .rowKey = &GC::chiniesRiceUpgraded,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
};

// This stepKey doubles as the rowKey of the salad and sauce rows. If it is replaced here alone,
// those two still follow the old key.
const UpgradeCardRow kChinies_Rice_UpgradeRow{
    .gateLevel = 21,
    .shownLevel = 21,
    .stepKey = &GC::chiniesRiceUpgraded,
    .steps = 2,
    .stepPrices = {350, 750, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_CHINIES_RICE,
    .orderSprite = &ProductsGame::chinies_Rice_Sprite,
    .appliedSteps = {2, 2},
    .shownSteps = {2, 2},
};

const UpgradeCardRow kDosaSaladUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GC::upgradeDosaSalad,
    .steps = 2,
    .stepPrices = {1700, 2500, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_DOSA_SALAD,
    .orderSprite = &ProductsGame::dosaSalad,
    .appliedSteps = {2, 4},
    .shownSteps = {2, 4},
};

// The larger value comes first, 4 then 2, where kDosaSaladUpgradeRow has 2 then 4. Both total 6,
// so only the spread over the two steps differs.
const UpgradeCardRow kDosaSauceUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GC::unlockDosaSauce,
    .steps = 2,
    .stepPrices = {1500, 2000, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_DOSA_SAUCE,
    .orderSprite = &ProductsGame::dosaSauce,
    .appliedSteps = {4, 2},
    .shownSteps = {4, 2},
};

// The shown values must be set by hand, as no single formula gives them: here an applied 2 is
// shown as 4, while kJalaibiUpgradeRow, with the same priceQuantity of 4, shows 8 for an applied
// 2.
const UpgradeCardRow kDosaUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GC::dosaUpgraded,
    .steps = 2,
    .stepPrices = {2500, 4000, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_DOSA,
    .orderSprite = &ProductsGame::dosa,
    .appliedSteps = {2, 2},
    .shownSteps = {4, 4},
    .priceQuantity = 4,
};

// The key meatFishUpgraded is also the rowKey of kFries_L_UpgradeRow and kSauce_R_UpgradeRow, so
// those two rows depend on it as well.
const UpgradeCardRow kFishUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GC::meatFishUpgraded,
    .steps = 2,
    .stepPrices = {300, 800, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_FISH,
    .orderSprite = &ProductsGame::fishSprite,
    .appliedSteps = {2, 2},
    .shownSteps = {2, 2},
};

// Goes by lettuce in its step key and property but by fries in its row and sprite names. To trace
// the price, follow PRICE_OF_VEGITABLE_LETTUCE_SALAD.
const UpgradeCardRow kFries_L_UpgradeRow{
    .gateLevel = 4,
    .shownLevel = 3,
    .stepKey = &GC::unlockLettuce,
    .steps = 2,
    .stepPrices = {400, 700, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_VEGITABLE_LETTUCE_SALAD,
    .orderSprite = &ProductsGame::fries_L_Sprite,
    .rowKey = &GC::meatFishUpgraded,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
};

// Shown values are twice the applied ones: 4 as 8 and 2 as 4, or 12 against 6 over both steps.
const UpgradeCardRow kGulabJamanUpgradeRow{
    .gateLevel = 90,
    .shownLevel = 90,
    .stepKey = &GC::unlockGulabJaman,
    .steps = 2,
    .stepPrices = {3300, 10000, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_GULAB_JAMAN,
    .orderSprite = &ProductsGame::gulabJaman,
    .appliedSteps = {4, 2},
    .shownSteps = {8, 4},
};

// Here the shown step equals the applied one times priceQuantity: 2 times 4 is 8. A change to one
// of the three numbers needs the others checked.
const UpgradeCardRow kJalaibiUpgradeRow{
    .gateLevel = 81,
    .shownLevel = 81,
    .stepKey = &GC::jalaibiUpgraded,
    .steps = 2,
    .stepPrices = {3300, 11500, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_JALAIBI,
    .orderSprite = &ProductsGame::jalaibi,
    .appliedSteps = {2, 2},
    .shownSteps = {8, 8},
    .priceQuantity = 4,
};

const UpgradeCardRow kKababUpgradeRow{
    .gateLevel = 81,
    .shownLevel = 81,
    .stepKey = &GC::kababUpgraded,
    .steps = 2,
    .stepPrices = {3300, 11000, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_KABAB,
    .orderSprite = &ProductsGame::kabab,
    .appliedSteps = {2, 4},
    .shownSteps = {4, 8},
};

// Uses the same step values as kKababUpgradeRow, applied 2 and 4 and shown 4 and 8, but opens at
// 86 instead of 81.
const UpgradeCardRow kKheerUpgradeRow{
    .gateLevel = 86,
    .shownLevel = 86,
    .stepKey = &GC::upgradeKheer,
    .steps = 2,
    .stepPrices = {3000, 9500, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_KHEER,
    .orderSprite = &ProductsGame::kheer,
    .appliedSteps = {2, 4},
    .shownSteps = {4, 8},
};

// The rowKey is the stepKey of kSteakUpgradeRow, and this is the only row here that borrows it.
const UpgradeCardRow kKitchupUpgradeRow{
    .gateLevel = 5,
    .shownLevel = 4,
    .stepKey = &GC::unlockKitchup,
    .steps = 2,
    .stepPrices = {500, 900, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_KITCHUP,
    .orderSprite = &ProductsGame::kitchupSprite,
    .rowKey = &GC::meatPattyUpgraded,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
};

// Both steps together cost 3300 + 12500 = 15800, for applied values that total 4.
const UpgradeCardRow kMandiMeatUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GC::mandiMeatUpgraded,
    .steps = 2,
    .stepPrices = {3300, 12500, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_MANDI_MEAT,
    .orderSprite = &ProductsGame::mandiMeat,
    .appliedSteps = {2, 2},
    .shownSteps = {2, 2},
};

const UpgradeCardRow kMandiRiceUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GC::mandiRiceUpgraded,
    .steps = 2,
    .stepPrices = {3100, 14500, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_MANDI_RICE,
    .orderSprite = &ProductsGame::mandiRice,
    .appliedSteps = {2, 2},
    .shownSteps = {2, 2},
};

// The shown level, 126, lies one above the gate, 125, whereas in kBBQSauceUpgradeRow it lies one
// below. Neither level can be worked out from the other, so set both.
const UpgradeCardRow kMandiSaladUpgradeRow{
    .gateLevel = 125,
    .shownLevel = 126,
    .stepKey = &GC::upgradeMandiSalad,
    .steps = 2,
    .stepPrices = {2800, 12250, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_MANDI_SALAD,
    .orderSprite = &ProductsGame::mandiSalad,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
    .singleOrderRow = true,
};

// Row and sprite are spelled Souce, but the key and the property use Sauce. Each spelling has to
// match its own declaration, so a search for one form misses half of the uses. As in the salad
// row, singleOrderRow is set and there is no rowKey.
const UpgradeCardRow kMandiSouceUpgradeRow{
    .gateLevel = 127,
    .shownLevel = 128,
    .stepKey = &GC::upgradeMandiSauce,
    .steps = 2,
    .stepPrices = {2900, 12250, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_MANDI_SAUCE,
    .orderSprite = &ProductsGame::mandiSouce,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
    .singleOrderRow = true,
};

// Follows the same main dish as kBBQSauceUpgradeRow through meatShashlikUpgraded, and has a lower
// gate, 23 against 25.
const UpgradeCardRow kOnion_Mix_Salad_UpgradeRow{
    .gateLevel = 23,
    .shownLevel = 22,
    .stepKey = &GC::unlockOnionSalad,
    .steps = 2,
    .stepPrices = {400, 700, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_ONION_MIX_SALAD,
    .orderSprite = &ProductsGame::onion_Salad_Sprite,
    .rowKey = &GC::meatShashlikUpgraded,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
};

// The key is spelled upgradePooriSald. The expression takes the address of a member, so the name
// must match its declaration in GameConstants letter for letter.
const UpgradeCardRow kPooriSaladUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GC::upgradePooriSald,
    .steps = 2,
    .stepPrices = {2000, 5000, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_POORI_SALAD,
    .orderSprite = &ProductsGame::pooriSalad,
    .appliedSteps = {2, 4},
    .shownSteps = {2, 4},
};

const UpgradeCardRow kPooriSauceUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GC::upgradePooriSauce,
    .steps = 2,
    .stepPrices = {1700, 2500, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_POORI_SAUCE,
    .orderSprite = &ProductsGame::pooriSauce,
    .appliedSteps = {4, 2},
    .shownSteps = {4, 2},
};

// Applied values total 8, the highest sum in these rows, reached also by kPrathaUpgradeRow.
const UpgradeCardRow kPooriUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GC::pooriUpgraded,
    .steps = 2,
    .stepPrices = {2000, 3000, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_POORI,
    .orderSprite = &ProductsGame::poori,
    .appliedSteps = {4, 4},
    .shownSteps = {4, 4},
};

const UpgradeCardRow kPrathaSaladUpgradeRow{
    .gateLevel = 92,
    .shownLevel = 92,
    .stepKey = &GC::upgradePrathaSald,
    .steps = 2,
    .stepPrices = {3200, 10800, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_PRATHA_SALAD,
    .orderSprite = &ProductsGame::prathaSalad,
    .appliedSteps = {2, 4},
    .shownSteps = {4, 8},
};

// Applied 4 then 2 and shown 8 then 4, the reverse order of kPrathaSaladUpgradeRow; the sums are
// the same, 6 and 12.
const UpgradeCardRow kPrathaSauceUpgradeRow{
    .gateLevel = 87,
    .shownLevel = 87,
    .stepKey = &GC::upgradePrathaSauce,
    .steps = 2,
    .stepPrices = {3600, 9000, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_PRATHA_SAUCE,
    .orderSprite = &ProductsGame::prathaSauce,
    .appliedSteps = {4, 2},
    .shownSteps = {8, 4},
};

const UpgradeCardRow kPrathaUpgradeRow{
    .gateLevel = 81,
    .shownLevel = 81,
    .stepKey = &GC::prathaUpgraded,
    .steps = 2,
    .stepPrices = {4000, 11500, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_PRATHA,
    .orderSprite = &ProductsGame::pratha,
    .appliedSteps = {4, 4},
    .shownSteps = {8, 8},
};

// The sprite is Rice_S_Sprite although the price is PRICE_OF_SAUCE, and the rowKey belongs to the
// fish card.
const UpgradeCardRow kSauce_R_UpgradeRow{
    .gateLevel = 7,
    .shownLevel = 6,
    .stepKey = &GC::unlockSauce,
    .steps = 2,
    .stepPrices = {600, 1000, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_SAUCE,
    .orderSprite = &ProductsGame::Rice_S_Sprite,
    .rowKey = &GC::meatFishUpgraded,
    .appliedSteps = {1, 1},
    .shownSteps = {1, 1},
};

// Both kBBQSauceUpgradeRow and kOnion_Mix_Salad_UpgradeRow use this stepKey as their rowKey. Its
// gate, 21, is below theirs, 25 and 23.
const UpgradeCardRow kShashlikUpgradeRow{
    .gateLevel = 21,
    .shownLevel = 21,
    .stepKey = &GC::meatShashlikUpgraded,
    .steps = 2,
    .stepPrices = {350, 750, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_SHASHLIK,
    .orderSprite = &ProductsGame::shashlikSprite,
    .appliedSteps = {2, 2},
    .shownSteps = {2, 2},
};

// Names a second key in extraStepKey next to its stepKey, so two GameConstants members belong to
// this one card. The finished price repeats the second step's 9900, where most rows have 1100.
const UpgradeCardRow kshawarmaBreadUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GC::shawarmaBreadUpgraded,
    .steps = 2,
    .stepPrices = {3300, 9900, 0},
    .finishedPrice = 9900,
    .changed = Property::PRICE_OF_SHAWARMA_BREAD,
    .extraStepKey = &GC::ShawarmaMeatwithbreadUpgraded,
    .orderSprite = &ProductsGame::shawarmaBread,
    .appliedSteps = {2, 2},
    .shownSteps = {2, 2},
};

// The extra key is unlockShawarmaPlate, a different member from unlockShawarmaPlates, which
// kShawarmaPlatesUpgradeRow uses as its stepKey. The final s is the whole difference.
const UpgradeCardRow kShawarmaFriesUpgradeRow{
    .gateLevel = 124,
    .shownLevel = 125,
    .stepKey = &GC::unlockShawarmaFries,
    .steps = 2,
    .stepPrices = {2400, 11500, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_SHAWARMA_FRIES,
    .extraStepKey = &GC::unlockShawarmaPlate,
    .orderSprite = &ProductsGame::shawarmaFries,
    .appliedSteps = {2, 4},
    .shownSteps = {2, 4},
};

// The only row here without an orderSprite; the field keeps its default, so code that reads it has
// to allow for that.
const UpgradeCardRow kshawarmaMeatUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GC::ShawarmaMeatUpgraded,
    .steps = 2,
    .stepPrices = {3500, 14550, 0},
    .finishedPrice = 9900,
    .changed = Property::PRICE_OF_SHAWARMA_MEAT,
    .appliedSteps = {2, 2},
    .shownSteps = {2, 2},
};

// The shown values double the applied ones, 2 as 4 and 4 as 8, while kShawarmaFriesUpgradeRow
// shows its 2 and 4 unchanged.
const UpgradeCardRow kShawarmaSouceUpgradeRow{
    .gateLevel = 123,
    .shownLevel = 124,
    .stepKey = &GC::upgradeShawarmaSauce,
    .steps = 2,
    .stepPrices = {2700, 13550, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_SHAWARMA_SAUCE,
    .orderSprite = &ProductsGame::shawarmaSouce,
    .appliedSteps = {2, 4},
    .shownSteps = {4, 8},
};

// The names differ by place: the row and sprite say steak, the key and price say patty. The key
// also serves kKitchupUpgradeRow as its rowKey.
const UpgradeCardRow kSteakUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GC::meatPattyUpgraded,
    .steps = 2,
    .stepPrices = {300, 800, 0},
    .finishedPrice = 1100,
    .changed = Property::PRICE_OF_PATTY,
    .orderSprite = &ProductsGame::SteakSprite,
    .appliedSteps = {2, 2},
    .shownSteps = {2, 2},
};

}  // namespace zestoria
