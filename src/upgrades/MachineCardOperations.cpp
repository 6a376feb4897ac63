/*
 * Gives two machine cards their own purchase effects, and one of them its dialog numbers; the
 * ice-cream time comes from the live economy and stays untouched without one.
 */
#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "platform/Prefs.h"
#include "upgrades/HummusMakerUpgrade.h"
#include "upgrades/IceCreamMachineUpgrade.h"

namespace zestoria {

void HummusMakerUpgrade::applyStep() {
  const std::string& count = GameConstants::upgradeHummusMakingCount;
  // From the default of 1, two purchases store 2 and then 3.
  Prefs::setInt(count, Prefs::getInt(count, GameConstants::upgradeHummusMakingCountDefault) + 1);
  MachineUpgradeCard::applyStep();
}

void IceCreamMachineUpgrade::showTime(int32_t less) {
  if (const ItemsEconomy* economy = ItemsEconomy::instance.get()) {
    advantageFrom = economy->TIMER_OF_ICE_CREAM();
    advantageTo = economy->TIMER_OF_ICE_CREAM() - less;
  }
}

void IceCreamMachineUpgrade::setStepNumbers(int step) {
  showTime(kSecondsPerStep);
  // Step 1 shows 1 to 2, and step 2 shows 2 to 3.
  quantityFrom = step;
  quantityTo = step + 1;
}

void IceCreamMachineUpgrade::setThirdStepNumbers() {
  showTime(1);
  quantityFrom = 2;
  quantityTo = 3;
}

// Replaces the base step instead of extending it.
void IceCreamMachineUpgrade::applyStep() {
  if (ItemsEconomy* economy = ItemsEconomy::instance.get())
    economy->set(ItemsEconomy::Property::TIMER_OF_ICE_CREAM, economy->TIMER_OF_ICE_CREAM() - kSecondsPerStep);
}

}  // namespace zestoria
