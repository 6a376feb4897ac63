/*
 * Supplies the two stove hooks of the card engine: the dialog numbers at refresh, and the change
 * of both timers at purchase.
 */
#include "upgrades/StoveUpgradeCard.h"

#include "data/ItemsEconomy.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace zestoria {
namespace {
constexpr int32_t kStoveEffect = 1;
// The burning time rises by the effect and this much more.
constexpr int32_t kExtraBurnSeconds = 2;
}  // namespace

void StoveUpgradeCard::setStepNumbers(int step) {
  setTimeFallNumbers(step, kStoveEffect);
}

void StoveUpgradeCard::applyStep() {
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  // Both timers are checked before either is written, so a row that lacks one leaves both
  // unchanged.
  if (!economy || !row().changed || !row().alsoChanged) {
    Log::error("Upgrade card '" + gameObject()->name() + "': no economy or no timers; the times stay.");
    return;
  }
  // effectFactor was set to 1 by the refresh before the purchase. A cooking time of 10 becomes 9,
  // and a burning time of 20 becomes 20 + 1 + 2 = 23.
  economy->set(*row().changed, economy->get(*row().changed) - effectFactor);
  economy->set(*row().alsoChanged, economy->get(*row().alsoChanged) + effectFactor + kExtraBurnSeconds);
}

}  // namespace zestoria
