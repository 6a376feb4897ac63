/*
 * Shows the energy on the menu and refills it through a countdown that outlives the scene by way
 * of stored preferences. calculateEnergy works out the remaining time from the saved seconds less
 * the clock time since the save, then showEnergy starts the countdown routine. When it runs out,
 * the timer flags are cleared, setFullEnergy tops up the energy and the display is drawn again.
 * The restore, the routine and the save in onDestroy share the same minute and second fields.
 */
#include "rewards/EnergyHandler.h"

#include <charconv>
#include <string>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "menus/MainMenuUI.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

const std::string kFirstTimeGiveAssets = "firstTimeGiveAssets";
const std::string kTimerRunning = "isTimerRunningForEnergy";
const std::string kSaveTime = "energyTimeInMiliSecondsToStore";
const std::string kSavedSeconds = "SaveSecStatusForEnergy";
const std::string kBaseStored = "isEnergyTimeInMiliSecondsStoreForDifference";
const std::string kBaseTime = "energyTimeInMiliSecondsDorDifference";
const std::string kEnergyDownStatus = "EnergyDownStatus";
const std::string kEmptyTimeSaved = "isCurrentTimeSaveForEnergy";

int64_t now() { return Services::wallClock().localMillisSinceYearOne(); }

// A stored time stamp; text that is not a whole number reads as the fallback, with a log line.
int64_t storedMillis(const std::string& key, const std::string& fallback) {
  // Partly numeric text such as 12a fails the end check and empty text fails the conversion, so
  // both give the fallback. The fallback must itself be a number, because std::stoll throws
  // otherwise.
  const std::string text = Prefs::getString(key, fallback);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc() && end == text.data() + text.size()) return value;
  Log::error("EnergyHandler: stored " + key + " '" + text + "' is not a number; read as " + fallback + ".");
  return std::stoll(fallback);
}

int32_t energy() {
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  return economy ? economy->SET_GET_TOTAL_ENERGY_OF_GAME() : 0;
}

void setLabel(const Ref<Text>& label, const std::string& text) {
  if (label) label->setText(text);
}

void showParent(const Ref<Text>& label, bool shown) {
  if (!label) return;
  GameObject* parent = label->gameObject()->parent();
  (parent ? parent : label->gameObject())->setActive(shown);
}

}  // namespace

void EnergyHandler::onDestroy() { saveEnergyValuesOnApllicationQuit(); }

void EnergyHandler::calculateEnergy() {
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  if (Prefs::getInt(kFirstTimeGiveAssets) == 0) {
    Prefs::setInt(kFirstTimeGiveAssets, 1);
    if (economy) economy->SET_GET_TOTAL_ENERGY_OF_GAME(energyBuyAndAdd);
  }
  if (Prefs::getInt(kTimerRunning) == 1) {
    const int64_t current = now();
    const int64_t saved = storedMillis(kSaveTime, "0");
    minDiffForAddingEnergytime =
        Prefs::getInt(kBaseStored) == 1 ? static_cast<int32_t>((current - storedMillis(kBaseTime, "120")) / 60'000) : 0;
    // With 630 seconds saved and 100 passed, 530 remain and the display resumes at 8:50. An
    // overdue countdown becomes 0:0 and finishes one second after its routine starts.
    const int64_t remaining = Prefs::getInt(kSavedSeconds) - (current - saved) / 1000;
    minForCountDown = remaining <= 0 ? 0 : static_cast<int32_t>(remaining / 60);
    secForCountDown = remaining <= 0 ? 0 : static_cast<int32_t>(remaining % 60);
  }
  // On a resume the earlier routine may still be running, and showEnergy would start a second one
  // and overwrite its handle.
  stopCountDown();
  showEnergy();
}

void EnergyHandler::showEnergy() {
  const int32_t count = energy();
  if (count != 0) {
    if (count < energyBuyAndAdd) {
      // A count that differs from the stored one needs a new countdown; an equal count keeps the
      // time just restored.
      if (count != Prefs::getInt(kEnergyDownStatus)) {
        Prefs::setInt(kEnergyDownStatus, count);
        calculateTimerForRefillEnergy();
      }
      if (isActiveAndEnabled()) countDown_ = startRoutine(countDown(false));
    }
    showEnergyOnScreen();
    return;
  }
  // The flag lets the time be calculated once per empty period, so later calls go on counting
  // instead of starting over.
  if (Prefs::getInt(kEmptyTimeSaved) == 0) {
    Prefs::setInt(kEmptyTimeSaved, 1);
    calculateTimerForRefillEnergy();
  }
  if (isActiveAndEnabled()) countDown_ = startRoutine(countDown(true));
  showParent(textForEnergy, false);
  showParent(textForEnergyTimer, true);
}

void EnergyHandler::showEnergyOnScreen() {
  setLabel(textForEnergy, std::to_string(energy()));
  showParent(textForEnergy, true);
  showParent(textForEnergyTimer, false);
}

void EnergyHandler::calculateTimerForRefillEnergy() {
  // With 5 minutes per unit, a maximum of 5, energy at 3 and a difference of 4 minutes, this gives
  // 5 * 2 - 4 = 6. The seconds stay as they are.
  minForCountDown = energyRefillTimer * (energyBuyAndAdd - energy()) - minDiffForAddingEnergytime;
  Prefs::setString(kBaseTime, std::to_string(now()));
  Prefs::setInt(kBaseStored, 1);
  Prefs::setInt(kTimerRunning, 1);
}

void EnergyHandler::saveEnergyValuesOnApllicationQuit() {
  if (Prefs::getInt(kTimerRunning) != 1) return;
  Prefs::setString(kSaveTime, std::to_string(now()));
  Prefs::setInt(kSavedSeconds, secForCountDown + minForCountDown * 60);
}

Routine EnergyHandler::countDown(bool empty) {
  while (true) {
    const std::string left = std::to_string(minForCountDown) + ":" + std::to_string(secForCountDown);
    setLabel(textForEnergyRefillTimer, " : " + left);
    if (empty) setLabel(textForEnergyTimer, left);
    // Borrows a minute, so 1:0 is followed by 0:59 and the countdown ends after exactly 60 waits.
    if (--secForCountDown < 0 && minForCountDown > 0) {
      --minForCountDown;
      secForCountDown = 59;
    }
    co_await seconds(1);
    if (minForCountDown <= 0 && secForCountDown <= 0) {
      Prefs::setInt(kEmptyTimeSaved, 0);
      setLabel(textForEnergyRefillTimer, " : ---");
      if (empty) setLabel(textForEnergyTimer, "0:0");
      coomonthingsOnEnergyTimerUp();
      co_return;
    }
  }
}

void EnergyHandler::stopCountDown() {
  stopRoutine(countDown_);
  countDown_ = {};
}

void EnergyHandler::coomonthingsOnEnergyTimerUp() {
  Prefs::setInt(kBaseStored, 0);
  Prefs::setInt(kTimerRunning, 0);
  setFullEnergy();
  if (mainMenuUI) mainMenuUI->showGems();
}

void EnergyHandler::setFullEnergy() {
  stopCountDown();
  Prefs::setInt(kEmptyTimeSaved, 0);
  if (ItemsEconomy* economy = ItemsEconomy::instance.get()) {
    // The economy gets the missing amount, not the new total: with a maximum of 5 and energy at 2
    // it gets 3.
    economy->SET_GET_TOTAL_ENERGY_OF_GAME(energyBuyAndAdd - energy());
    Prefs::setInt(kEnergyDownStatus, energy());
  }
  if (SoundManager* sound = SoundManager::instance.get()) sound->itemUnlockSound(1);
  showEnergy();
}

}  // namespace zestoria
