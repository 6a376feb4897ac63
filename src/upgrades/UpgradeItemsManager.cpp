#include "upgrades/UpgradeItemsManager.h"

#include "data/ItemsEconomy.h"
#include "platform/GameObject.h"
#include "services/AdsUtility.h"
#include "services/CustomAnalytics.h"
#include "services/SoundManager.h"
#include "upgrades/UpgradeItems.h"

namespace zestoria {
namespace {
constexpr int kLeaveShopAdPlacement = 10;
}  // namespace

void UpgradeItemsManager::upgradeAllITemStatus() {
  for (const Ref<UpgradeItems>& card : upgradeItems)
    if (card) card->updateStatusOfUpgrade();
}

bool UpgradeItemsManager::checkIsAllItemsUpgraded() {
  for (const Ref<UpgradeItems>& card : upgradeItems) {
    if (!card) continue;
    card->updateStatusOfUpgrade();
    if (!card->isUpgradedComplete) return false;
  }
  return true;
}

bool UpgradeItemsManager::isAnyRecomendationAvailabe() const {
  const ItemsEconomy* economy = ItemsEconomy::instance.get();
  if (!economy) return false;
  const int32_t coins = economy->SET_GET_TOTAL_COINS_OF_GAME();
  for (const Ref<UpgradeItems>& card : upgradeItems)
    if (card && coins >= card->priceOfUpgrade && !card->isUpgradedComplete && card->isUnlocked &&
        card->tableNumber == economy->gpNumber)
      return true;
  return false;
}

void UpgradeItemsManager::clickOnContineuButton() {
  AdsUtility::showAd(kLeaveShopAdPlacement);
  if (SoundManager* s = SoundManager::instance.get()) {
    s->buttonSound(1);
    s->popDownSound(1);
  }
  gameObject()->setActive(false);
  for (const Ref<GameObject>& window : upgradeWindows)
    if (window) window->setActive(false);
  CustomAnalytics::logDesignEvent("shop_closed_upgrades");
}

}  // namespace zestoria
