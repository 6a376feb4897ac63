/*
 * Applies the bought patty steps to the burger bun, walking them upward so that the highest bought
 * step is the last to write both price and picture.
 */
#include "serving/PattyBun.h"

#include <string>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace zestoria {
namespace {

constexpr int32_t kStepPrices[] = {5, 8, 10};  // upgrade steps 1, 2, 3

}  // namespace

void PattyBun::upgradeItem() {
  for (size_t k = 1; k <= std::size(kStepPrices); ++k) {
    // Steps are tested one by one: with 1 and 3 bought, the price becomes 5 and then 10.
    if (Prefs::getInt(GameConstants::meatPattyUpgraded + std::to_string(k), 0) != 1) continue;
    if (ItemsEconomy::instance)
      ItemsEconomy::instance->PRICE_OF_PATTY_BUN(kStepPrices[k - 1]);
    else
      Log::error("PattyBun: no economy object; the burger-bun price stays as it is.");
    if (k - 1 < upgradedBunImage.size())
      bunImages = upgradedBunImage[k - 1];
    else
      Log::error(str("PattyBun: '", gameObject()->name(), "' has no picture for upgrade step ", k, "."));
  }
}

}  // namespace zestoria
