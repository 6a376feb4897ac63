/*
 * Supplies the constants of the breakfast juice glass and routes its hooks to the hub, which
 * receives this glass object for a fill request or a serving. Without a hub the hooks do nothing.
 */
#include "stations/JuiceGlass.h"

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "data/ProductsGame.h"
#include "level/Tutorial.h"
#include "platform/GameObject.h"
#include "stations/GlassHolderManager.h"

namespace zestoria {
namespace {
constexpr float kCoffeeStepDelay = 7.0f;
}  // namespace

const JugGlass::Row& JuiceGlass::row() const {
  static const Row kRow{"JuiceGlass", &ProductsGame::glass_Drink_Table3_ID, &ItemsEconomy::PRICE_OF_BREAKFAST_COLD_DRINK,
                        &GameConstants::unlockDrinkGlasses, true, true, nullptr, 1};
  return kRow;
}

// The delayed call finds its method by name, so this string must match the one afterTap passes to
// invoke.
void JuiceGlass::awake() { bindInvoke("ShowDrinkItem", &JuiceGlass::ShowDrinkItem); }

void JuiceGlass::ShowDrinkItem() {
  // The tutorial is looked up when the delay ends, so one that has gone by then is skipped.
  if (Tutorial::instance.alive()) Tutorial::instance->sendIDForTutorial("D4Drink");
}

void JuiceGlass::requestFill() {
  if (glassHolderManager) glassHolderManager->fillGlassBreakFast(gameObject());
}
void JuiceGlass::offer() {
  if (glassHolderManager) glassHolderManager->clickedOnItemForServing(gameObject());
}
void JuiceGlass::afterTap() { invoke("ShowDrinkItem", kCoffeeStepDelay); }
void JuiceGlass::afterServedReset() {
  if (glassHolderManager) glassHolderManager->glassBreakfastFilled();
}

}  // namespace zestoria
