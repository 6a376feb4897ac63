/*
 * Carries a price step from the row to the stored price and the order picture. setStepNumbers
 * loads the dialog's numbers and effectFactor, and applyStep adds that effectFactor to the price,
 * so the numbers must be set for the right step before it is applied.
 */
#include "upgrades/PriceUpgradeCard.h"

#include <algorithm>

#include "data/ItemsEconomy.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace zestoria {

void PriceUpgradeCard::setStepNumbers(int step) {
  // Steps count from 1 and the amounts from 0: step 1 reads entry 0, step 2 entry 1, and a step of
  // 3 or more stays on entry 1.
  const size_t index = static_cast<size_t>(std::clamp(step, 1, 2) - 1);
  if (const ItemsEconomy* economy = ItemsEconomy::instance.get(); economy && row().changed) {
    advantageFrom = economy->get(*row().changed);
    advantageTo = economy->get(*row().changed) + row().shownSteps[index];
  }
  effectFactor = row().appliedSteps[index];
  quantityFrom = row().priceQuantity;
  quantityTo = 1;
}

void PriceUpgradeCard::applyStep() {
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  if (!economy || !row().changed) {
    Log::error("Upgrade card '" + gameObject()->name() + "': no economy or no price; the price stays.");
    return;
  }
  economy->set(*row().changed, economy->get(*row().changed) + effectFactor);
}

void PriceUpgradeCard::writeOrderSprite() {
  if (!row().singleOrderRow) {
    UpgradeCard::writeOrderSprite();
    return;
  }
  ProductsGame* products = ProductsGame::instance.get();
  if (!products || !row().orderSprite) return;
  // Picture 0 belongs to unlockedNumber 1. The field is written before loadSprites so that the
  // rebuilt list picks up the new name.
  writeOrderPicture(row().orderSprite, upgradeOrder0Images, unlockedNumber - 1);
  products->loadSprites();
}

void PriceUpgradeCard::writeOrderPicture(std::string ProductsGame::*field, const std::vector<std::string>& pictures,
                                         int32_t state) const {
  ProductsGame* products = ProductsGame::instance.get();
  if (!products) return;
  if (state < 0 || static_cast<size_t>(state) >= pictures.size()) {
    Log::error("Upgrade card '" + gameObject()->name() + "' has no order picture " + std::to_string(state) + ".");
    return;
  }
  products->*field = pictures[static_cast<size_t>(state)];
}

}  // namespace zestoria
