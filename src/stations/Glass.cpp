/*
 * Links a juice glass to the glass hub, which passes its fill requests on to the jug and its
 * offers on to the customers. A missing hub is logged for both, and the glass then simply stays as
 * it is.
 */
#include "stations/Glass.h"

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "data/ProductsGame.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "stations/GlassHolderManager.h"

namespace zestoria {

const JugGlass::Row& Glass::row() const {
  static const Row kRow{"Glass", &ProductsGame::glass_Juice_ID, &ItemsEconomy::PRICE_OF_COLD_DRINK,
                        &GameConstants::unlockBurgerJuiceGlasses, true, false, &GameConstants::coldDrinkToturial, 1};
  return kRow;
}

void Glass::requestFill() {
  if (glassHolderManager)
    glassHolderManager->fillGlass(gameObject());
  else
    Log::error(str("Glass: '", gameObject()->name(), "' has no glass hub; it is never filled."));
}
void Glass::offer() {
  if (glassHolderManager)
    glassHolderManager->clickedOnItemForServing(gameObject());
  else
    Log::error(str("Glass: '", gameObject()->name(), "' has no glass hub to reach the customers."));
}
// Starts the hub's scan instead of asking for this glass: the hub fills the first empty glass in
// list order, which may be another one.
void Glass::afterServedReset() {
  if (glassHolderManager) glassHolderManager->glassFilled();
}

}  // namespace zestoria
