/*
 * A drink slot that opens with any one of three glass keys and serves by itself only while a
 * stored flag is on.
 */
#include "stations/GlassHolder.h"

#include "data/GameConstants.h"
#include "platform/Prefs.h"

namespace zestoria {

GlassHolder::GlassHolder() : DrinkHolder(GameConstants::unlockJuiceGlasses) {}

// Replaces the single-key test of DrinkHolder. Slot 1 opens as soon as the juice, waffle or coffee
// key ending in "1" reads 1.
bool GlassHolder::slotBought() const {
  const std::string slot = std::to_string(unlockedNumber);
  for (const std::string* key :
       {&GameConstants::unlockJuiceGlasses, &GameConstants::unlockWafleGlasses, &GameConstants::unlockCoffeeGlasses})
    if (Prefs::getInt(*key + slot, 0) == 1) return true;
  return false;
}

void GlassHolder::serveItemAuto() {
  if (Prefs::getInt(GameConstants::autoServeCustomers, 0) == 1) serveParked();
}

}  // namespace zestoria
