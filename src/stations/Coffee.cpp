/*
 * Ties a coffee mug to its manager: fill requests, serving offers and the refill scan after a
 * serve go through glassHolderManager, and without one those steps do nothing.
 */
#include "stations/Coffee.h"

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "data/ProductsGame.h"
#include "level/Tutorial.h"
#include "platform/GameObject.h"
#include "stations/CoffeHolderManager.h"

namespace zestoria {
namespace {
constexpr float kWafleStepDelay = 5.0f;
}  // namespace

const JugGlass::Row& Coffee::row() const {
  static const Row kRow{"Coffee", &ProductsGame::glass_Coffee_ID, &ItemsEconomy::PRICE_OF_COLD_DRINK,
                        &GameConstants::unlockCoffeeMugsAdOn, true, false, &GameConstants::cofeeDrinkToturial, 0};
  return kRow;
}

// Registers the name that the delayed call in beforeServedReset uses; the two strings must stay
// the same.
void Coffee::awake() { bindInvoke("ShowWafleTutorial", &Coffee::ShowWafleTutorial); }

void Coffee::ShowWafleTutorial() {
  if (Tutorial::instance.alive()) Tutorial::instance->sendIDForTutorial("W1");
}

void Coffee::requestFill() {
  if (glassHolderManager) glassHolderManager->fillGlass(gameObject());
}
void Coffee::offer() {
  if (glassHolderManager) glassHolderManager->clickedOnItemForServing(gameObject());
}
void Coffee::beforeServedReset() {
  if (Tutorial::instance.alive()) Tutorial::instance->offTutorial();
  // The current hint closes now and the "W1" step follows 5 seconds later, provided a tutorial is
  // alive by then.
  invoke("ShowWafleTutorial", kWafleStepDelay);
}
void Coffee::afterServedReset() {
  if (glassHolderManager) glassHolderManager->glassFilled();
}

}  // namespace zestoria
