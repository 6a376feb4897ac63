/*
 * Turns a tap into a cook request or an offer to the customers, both sent through the waffle hub.
 * isFilled tells the cooked waffle from the raw one: a cook tap hides child 0, the iron shows it
 * again when done, and serving puts the raw picture back.
 */
#include "stations/Wafle.h"

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "data/ProductsGame.h"
#include "level/Tutorial.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Prefs.h"
#include "stations/WafleHolderManager.h"
#include "stations/WafleJuicer.h"

namespace zestoria {

const JugGlass::Row& Wafle::row() const {
  static const Row kRow{"Wafle", &ProductsGame::glass_Wafle_ID, &ItemsEconomy::PRICE_OF_COLD_DRINK,
                        &GameConstants::unlockWafleGlasses, false, false, &GameConstants::wafleToturial, 1};
  return kRow;
}

// A slot not bought keeps the lock it had. A bought one must end up clickable, or onPointerClick
// would take no cook tap from it unless auto-serve is on.
void Wafle::upgradeItem() {
  showTier(false);
  if (slotBought()) {
    gameObject()->setActive(true);
    isLocked = false;
    isFilled = false;
    isClickable = true;
  }
}

void Wafle::onPointerClick() {
  if (!isFilled && !isLocked && (isClickable || isAutoServeOn)) {
    requestFill();
    // Closed and hidden even when the iron refuses: a second tap while it cooks changes nothing.
    if (juicer) juicer->showClosed();
    // Stays hidden until WafleJuicer::onSettled shows it again.
    if (GameObject* waffle = gameObject()->child(0)) waffle->setActive(false);
  }
  // This runs on every tap, even on a locked waffle, while the stored value is 1.
  if (Prefs::getInt(GameConstants::wafleToturial, 0) == 1 && Tutorial::instance.alive())
    Tutorial::instance->offTutorial();
  // nameAndPrice comes last, so it runs only for a clickable waffle that can be served.
  if (isClickable && canBeServed() && nameAndPrice()) offer();
}

void Wafle::requestFill() {
  if (glassHolderManager) glassHolderManager->fillGlass(gameObject());
}
void Wafle::offer() {
  if (glassHolderManager) glassHolderManager->clickedOnItemForServing(gameObject());
}
void Wafle::beforeServedReset() {
  if (Tutorial::instance.alive()) Tutorial::instance->offTutorial();
}
void Wafle::afterServedReset() {
  if (Image* waffle = fillImage()) waffle->setSprite(WafleKAchaImage);
}

}  // namespace zestoria
