/*
 * Passes a card's button press on to the shop, and writes the plain price label for a card without
 * a refresh of its own.
 */
#include "upgrades/UpgradeItems.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "services/CustomAnalytics.h"
#include "upgrades/UpgradeItemsManager.h"

namespace zestoria {

void UpgradeItems::clickOnUpgrade() {
  // Sent before the shop is looked up, so it counts presses, including those on locked or
  // unaffordable cards, not purchases.
  CustomAnalytics::logDesignEvent(gameObject()->name() + "_Upgraded");
  if (UpgradeItemsManager* shop = upgradeItemsManager.get())
    shop->clickOnItemForUpgrade(gameObject());
  else
    Log::error("UpgradeItems: '" + gameObject()->name() + "' has no shop to buy from.");
}

void UpgradeItems::start() {
  if (Text* label = coinsInfoText.get()) label->setText(std::to_string(priceOfUpgrade));
}

}  // namespace zestoria
