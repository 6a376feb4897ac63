#include "rewards/EnergyHandler.h"

#include <string>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "data/StoredTimeStamp.h"
#include "level/DialogTweens.h"
#include "menus/LocalizedTextAssets.h"
#include "menus/MainMenuUI.h"
#include "platform/FrameAnimation.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {
constexpr int64_t kMillisPerMinute = 60'000;
constexpr int64_t kMillisPerSecond = 1'000;
constexpr double kTickSeconds = 1.0;
const char* const kBuyText = "Buy";
const char* const kNoCountdownText = " : ---";
const char* const kCountdownOverText = "0:0";

using Step = DialogTweens::Step;
constexpr Step kOpenGrow{Vec3::all(1.1f), 0.3f};
constexpr Step kOpenSettle{Vec3::all(1.0f), 1.5f, Ease::OutElastic};
constexpr Step kCloseShrink{{0.9f, 0.9f, 1.0f}, 0.3f};
constexpr Step kCloseSettle{{0.9f, 0.9f, 1.0f}, 0.3f, Ease::OutElastic};
constexpr Step kShopGrow{Vec3::all(0.9f), 0.3f};
constexpr Step kShopSettle{Vec3::all(0.75f), 0.5f, Ease::OutElastic};
constexpr Step kCrossGrow{Vec3::all(1.2f), 0.2f};
constexpr Step kCrossSettle{Vec3::all(1.0f), 0.2f};

int64_t now() { return Services::wallClock().localMillisSinceYearOne(); }

SoundManager* sound() { return SoundManager::instance.get(); }

void buttonAndDialogSounds(bool opening) {
  if (SoundManager* s = sound()) {
    s->buttonSound(1);
    if (opening)
      s->popUpSound(1);
    else
      s->popDownSound(1);
  }
}

void setShown(GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}

void setLabel(const Ref<Text>& label, const std::string& text) {
  if (label) label->setText(text);
}

// The label's holder on the bar: the count and the countdown swap places there.
GameObject* holderOf(const Ref<Text>& label) {
  GameObject* object = label ? label->gameObject() : nullptr;
  return object ? object->parent() : nullptr;
}

std::string minutesAndSeconds(int32_t minutes, int32_t seconds) {
  return std::to_string(minutes) + ":" + std::to_string(seconds);
}

// Hides the dialog, and its parent layer too when asked, once its closing chain has ended.
void hideAfter(GameObject* dialog, Step first, Step second, bool parentToo) {
  DialogTweens::stop(dialog);  // an opening still under way would scale it back up
  Ref<GameObject> target(dialog);
  DialogTweens::chain(dialog, first, second, [target, parentToo] {
    if (!target) return;
    if (parentToo) setShown(target->parent(), false);
    target->setActive(false);
  });
}
}  // namespace

int32_t EnergyHandler::energy() {
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  return economy ? economy->SET_GET_TOTAL_ENERGY_OF_GAME() : 0;
}

int32_t EnergyHandler::refillPrice() const { return gemsPerEnergy * (energyBuyAndAdd - energy()); }

void EnergyHandler::onDestroy() { saveEnergyValuesOnApllicationQuit(); }

void EnergyHandler::onApplicationQuit() { saveEnergyValuesOnApllicationQuit(); }

void EnergyHandler::calculateEnergy() {
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  if (!economy) {
    Log::error("EnergyHandler: no economy object; the energy is not shown.");
    return;
  }
  if (Prefs::getInt(GameConstants::firstTimeGiveAssets, 0) == 0) {
    Prefs::setInt(GameConstants::firstTimeGiveAssets, 1);
    economy->SET_GET_TOTAL_ENERGY_OF_GAME(energyBuyAndAdd);
  }
  if (Prefs::getInt(GameConstants::isTimerRunningForEnergy, 0) == 1) {
    storedMiliSeconds = StoredTimeStamp::read(GameConstants::energyTimeInMiliSecondsToStore,
                                              GameConstants::energyTimeInMiliSecondsToStoreDefault);
    currentMiliSeconds = now();
    if (Prefs::getInt(GameConstants::isEnergyTimeInMiliSecondsStoreForDifference, 0) == 1) {
      const int64_t base = StoredTimeStamp::read(GameConstants::energyTimeInMiliSecondsForDifference,
                                                 GameConstants::energyTimeInMiliSecondsForDifferenceDefault);
      diffMiliSecondsForAddingEnergy = currentMiliSeconds - base;
      minDiffForAddingEnergytime = static_cast<int32_t>(diffMiliSecondsForAddingEnergy / kMillisPerMinute);
    } else {
      minDiffForAddingEnergytime = 0;
    }
    const int64_t remaining = int64_t{Prefs::getInt(GameConstants::energyTimeToStore, 0)} -
                              (currentMiliSeconds - storedMiliSeconds) / kMillisPerSecond;
    if (remaining <= 0) {
      minForCountDown = 0;
      secForCountDown = 0;
    } else {
      minForCountDown = static_cast<int32_t>(remaining / 60);
      secForCountDown = static_cast<int32_t>(remaining % 60);
    }
  }
  stopCountdown();
  showEnergy();
}

void EnergyHandler::showEnergy() {
  stopCountdown();  // one countdown at a time, however often the bar is refreshed
  const int32_t count = energy();
  if (count != 0) {
    if (count < energyBuyAndAdd) {
      if (count != Prefs::getInt(GameConstants::energyDownStatus, 0)) {
        Prefs::setInt(GameConstants::energyDownStatus, count);
        calculateTimerForRefillEnergy();
      }
      countdownRoutine = startRoutine(countDown(false));
    }
    showEnergyOnScreen();
    return;
  }
  if (Prefs::getInt(GameConstants::isCurrentTimeSavedForEnergy, 0) == 0) {
    Prefs::setInt(GameConstants::isCurrentTimeSavedForEnergy, 1);
    calculateTimerForRefillEnergy();
  }
  countdownRoutine = startRoutine(countDown(true));
  setShown(holderOf(textForEnergy), false);
  setShown(holderOf(textForEnergyTimer), true);
}

void EnergyHandler::calculateTimerForRefillEnergy() {
  minForCountDown = energyRefillTimer * (energyBuyAndAdd - energy()) - minDiffForAddingEnergytime;
  // Longer away than the whole refill: the countdown is over, not below zero.
  if (minForCountDown < 0) {
    minForCountDown = 0;
    secForCountDown = 0;
  }
  StoredTimeStamp::write(GameConstants::energyTimeInMiliSecondsForDifference, now());
  Prefs::setInt(GameConstants::isEnergyTimeInMiliSecondsStoreForDifference, 1);
  Prefs::setInt(GameConstants::isTimerRunningForEnergy, 1);
  // Saved at once: the next pause or scene change may never come.
  saveEnergyValuesOnApllicationQuit();
}

void EnergyHandler::saveEnergyValuesOnApllicationQuit() {
  if (Prefs::getInt(GameConstants::isTimerRunningForEnergy, 0) != 1) return;
  StoredTimeStamp::write(GameConstants::energyTimeInMiliSecondsToStore, now());
  Prefs::setInt(GameConstants::energyTimeToStore, secForCountDown + minForCountDown * 60);
}

void EnergyHandler::showEnergyOnScreen() {
  if (energyForShowOnBar)
    if (auto* animation = energyForShowOnBar->getComponent<FrameAnimation>()) animation->play();
  setShown(holderOf(textForEnergy), true);
  setLabel(textForEnergy, std::to_string(energy()));
  setShown(holderOf(textForEnergyTimer), false);
}

void EnergyHandler::stopCountdown() {
  stopRoutine(countdownRoutine);
  countdownRoutine = {};
}

void EnergyHandler::showRemaining(bool onBar) {
  const std::string remaining = minutesAndSeconds(minForCountDown, secForCountDown);
  setLabel(textForEnergyRefillTimer, " : " + remaining);
  if (onBar) setLabel(textForEnergyTimer, remaining);
}

void EnergyHandler::tickOneSecond() {
  --secForCountDown;
  if (secForCountDown < 0 && minForCountDown > 0) {
    --minForCountDown;
    secForCountDown = 59;
  }
}

Routine EnergyHandler::countDown(bool onBar) {
  while (true) {
    showRemaining(onBar);
    tickOneSecond();
    co_await seconds(kTickSeconds);
    if (minForCountDown <= 0 && secForCountDown <= 0) {
      Prefs::setInt(GameConstants::isCurrentTimeSavedForEnergy, 0);
      setLabel(textForEnergyRefillTimer, kNoCountdownText);
      if (onBar) setLabel(textForEnergyTimer, kCountdownOverText);
      countdownRoutine = {};
      coomonthingsOnEnergyTimerUp();
      co_return;
    }
  }
}

void EnergyHandler::coomonthingsOnEnergyTimerUp() {
  Prefs::setInt(GameConstants::isEnergyTimeInMiliSecondsStoreForDifference, 0);
  Prefs::setInt(GameConstants::isTimerRunningForEnergy, 0);
  setFullEnergy();
  if (mainMenuUI) mainMenuUI->showGems();
}

void EnergyHandler::setFullEnergy() {
  stopCountdown();
  Prefs::setInt(GameConstants::isCurrentTimeSavedForEnergy, 0);
  if (ItemsEconomy* economy = ItemsEconomy::instance.get()) {
    economy->SET_GET_TOTAL_ENERGY_OF_GAME(energyBuyAndAdd - economy->SET_GET_TOTAL_ENERGY_OF_GAME());
    Prefs::setInt(GameConstants::energyDownStatus, economy->SET_GET_TOTAL_ENERGY_OF_GAME());
  }
  if (SoundManager* s = sound()) s->itemUnlockSound(1);
  showEnergy();
}

void EnergyHandler::clickOnBuyEnergyDialogue() {
  buttonAndDialogSounds(true);
  if (energy() < energyBuyAndAdd) {
    const int32_t price = refillPrice();
    ItemsEconomy* economy = ItemsEconomy::instance.get();
    const int32_t gems = economy ? economy->SET_GET_TOTAL_GEMS_OF_GAME() : 0;
    if (gems < price) {
      setLabel(energyBuyInfo, kBuyText);
      if (auto* translation = energyBuyInfo ? energyBuyInfo->getComponent<LocalizedTextAssets>() : nullptr)
        translation->updateText();
      buyStatus = 1;
    } else {
      setLabel(energyBuyInfo, std::to_string(price));
      buyStatus = 0;
    }
    setShown(buyButtonOfBuyEnergy.get(), true);
    if (fullEnergyText) fullEnergyText->setEnabled(false);
  } else {
    setLabel(textForEnergyRefillTimer, kNoCountdownText);
    if (fullEnergyText) fullEnergyText->setEnabled(true);
    setShown(buyButtonOfBuyEnergy.get(), false);
  }
  DialogTweens::open(energyBuyDialogue.get(), kOpenGrow, kOpenSettle, nullptr);
}

void EnergyHandler::clickOnBuyEnergyButton() {
  if (buyStatus == 1) {
    if (shopDialogue) {
      shopDialogue->setActive(true);
      DialogTweens::chain(shopDialogue.get(), kShopGrow, kShopSettle, nullptr);
    }
  } else if (buyStatus == 0) {
    if (ItemsEconomy* economy = ItemsEconomy::instance.get()) economy->SUBTRACT_TOTAL_GEMS_OF_GAME(refillPrice());
    coomonthingsOnEnergyTimerUp();
  }
  closeEnergyDialogue(buyStatus);
}

void EnergyHandler::closeEnergyDialogue(int number) {
  buttonAndDialogSounds(false);
  hideAfter(energyBuyDialogue.get(), kCloseShrink, kCloseSettle, number == 0);
}

void EnergyHandler::clickOnCrossOfDialogues(GameObject* dialogue) {
  buttonAndDialogSounds(false);
  hideAfter(dialogue, kCrossGrow, kCrossSettle, true);
}

}  // namespace zestoria
