/*
 * Switches an upgrade hint on or off from one check of the shop's recommendations; a missing shop
 * counts as having none.
 */
#include "upgrades/ExclaimationAnimationHandler.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "upgrades/UpgradeItemsManager.h"

namespace zestoria {

void ExclaimationAnimationHandler::shouldUpgradeButtonAnimate() {
  const UpgradeItemsManager* shop = upgradeItemManager.get();
  if (shop && shop->isAnyRecomendationAvailabe()) {
    if (Animator* a = animationOfUpgradeButton.get()) a->setEnabled(true);
    return;
  }
  gameObject()->setActive(false);
  // The animator is a reference of its own, so it is stopped separately.
  if (Animator* a = animationOfUpgradeButton.get()) a->setEnabled(false);
}

}  // namespace zestoria
