/*
 * Takes a breakfast coffee cup through its refill loop. The cup asks the glass hub for a fill, is
 * offered to the customers through the same hub, and reports there after its reset, which makes
 * the hub serve what is ready and look for the next empty cup.
 */
#include "stations/CoffeeGlass.h"

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "data/ProductsGame.h"
#include "platform/GameObject.h"
#include "stations/GlassHolderManager.h"

namespace zestoria {

const JugGlass::Row& CoffeeGlass::row() const {
  static const Row kRow{"CoffeeGlass", &ProductsGame::glass_Coffee_Table3_ID, &ItemsEconomy::PRICE_OF_BREAKFAST_COLD_DRINK,
                        &GameConstants::unlockCoffeeBreakFastGlasses, true, true, &GameConstants::coldDrinkToturial, 0};
  return kRow;
}

void CoffeeGlass::upgradeItem() {
  showTier(true);
  if (slotBought()) {
    // A bought slot starts shown, empty and open. The hub's refill scan takes only cups that are
    // neither filled nor locked, so both flags have to be cleared here.
    gameObject()->setActive(true);
    isFilled = false;
    isLocked = false;
  }
  // The coffee is drawn by the jug's own cup picture; the cup's content never shows.
  if (GameObject* content = gameObject()->child(0)) content->transform().setLocalScale(Vec3::all(0));
  requestFill();
}

void CoffeeGlass::requestFill() {
  if (glassHolderManager) glassHolderManager->fillGlassCoffeeBreakFast(gameObject());
}
void CoffeeGlass::offer() {
  if (glassHolderManager) glassHolderManager->clickedOnItemForServing(gameObject());
}
void CoffeeGlass::afterServedReset() {
  if (glassHolderManager) glassHolderManager->glassBreakfastCoffeeFilled();
}

}  // namespace zestoria
