/*
 * Defines the dosa stove row; including its header first gives the constant external linkage.
 */
#include "upgrades/StoveUpgradeRows.h"

#include "data/GameConstants.h"

namespace zestoria {

using Property = ItemsEconomy::Property;

// Step 1 costs 2000 and step 2 costs 3000. With two steps the third price is not read, and 300
// becomes the price field once both are bought.
const UpgradeCardRow kDosaStoveUpgradeRow{
    .gateLevel = 1,
    .shownLevel = 1,
    .stepKey = &GameConstants::unlockDosaStoves,
    .steps = 2,
    .stepPrices = {2000, 3000, 0},
    .finishedPrice = 300,
    .changed = Property::TIMER_OF_COOKING_DOSA_STOVE,
    .alsoChanged = Property::TIMER_OF_BURNING_DOSA_STOVE,
};

}  // namespace zestoria
