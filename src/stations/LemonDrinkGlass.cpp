/*
 * Supplies the constants of the lemon-drink glass and routes its hooks to the hub. Serving also
 * schedules a soup hint by name, and the string bound in awake must match the one given to invoke.
 */
#include "stations/LemonDrinkGlass.h"

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "data/ProductsGame.h"
#include "level/Tutorial.h"
#include "platform/GameObject.h"
#include "stations/GlassHolderManager.h"
#include "stations/SoupGlass.h"

namespace zestoria {
namespace {
constexpr float kSoupStepDelay = 6.5f;
}  // namespace

const JugGlass::Row& LemonDrinkGlass::row() const {
  static const Row kRow{"LemonDrinkGlass", &ProductsGame::glass_lemon_drink_ID, &ItemsEconomy::PRICE_OF_LEMON_COLD_DRINK,
                        &GameConstants::unlockLemonJuiceGlasses, true, true, &GameConstants::coldDrinkToturial, 1};
  return kRow;
}

void LemonDrinkGlass::awake() { bindInvoke("SoupTutorial", &LemonDrinkGlass::SoupTutorial); }

void LemonDrinkGlass::SoupTutorial() {
  // These conditions are tested when the 6.5 s are over, not when the glass is served, so a soup
  // bowl that appears or goes in between decides the outcome.
  if (!glassHolderManager || !glassHolderManager->showsSoup() || !Tutorial::instance.alive()) return;
  Tutorial::instance->sendIDForTutorial("Soup");
}

void LemonDrinkGlass::requestFill() {
  if (glassHolderManager) glassHolderManager->fillGlassLemonDrink(gameObject());
}
void LemonDrinkGlass::offer() {
  if (glassHolderManager) glassHolderManager->clickedOnItemForServing(gameObject());
}
// The delay starts before the served glass is reset, and SoupTutorial runs on its own later.
void LemonDrinkGlass::beforeServedReset() { invoke("SoupTutorial", kSoupStepDelay); }
void LemonDrinkGlass::afterServedReset() {
  if (glassHolderManager) glassHolderManager->glassLemonDrinkFilled();
}

}  // namespace zestoria
