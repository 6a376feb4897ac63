#include "stations/SoupGlass.h"

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "data/ProductsGame.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "stations/GlassHolderManager.h"

namespace zestoria {

const JugGlass::Row& SoupGlass::row() const {
  static const Row kRow{"SoupGlass", &ProductsGame::glass_soup_drink_ID, &ItemsEconomy::PRICE_OF_LEMON_COLD_DRINK,
                        &GameConstants::unlockSoupGlasses, false, true, &GameConstants::coldDrinkToturial, 1};
  return kRow;
}

void SoupGlass::OnSoupGlassClickedToFill() { requestFill(); }

void SoupGlass::requestFill() {
  if (glassHolderManager) glassHolderManager->fillGlassSoupBreakFast(gameObject());
}
void SoupGlass::offer() {
  if (glassHolderManager) glassHolderManager->clickedOnItemForServing(gameObject());
}
// No refill: the bowl waits empty, its soup not drawn, for the next press of the soup button.
void SoupGlass::afterServedReset() {
  if (Image* soup = fillImage()) soup->setEnabled(false);
}

}  // namespace zestoria
