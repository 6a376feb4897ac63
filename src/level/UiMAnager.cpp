/*
 * Runs the dialogs around a level and passes the controller's updates to the bars and the combo.
 * Pause and the back key open a dialog whose finished animation stops the game; continue undoes
 * that, while exit and restart store the wanted action in currState and move on to the energy
 * dialog. Its yes spends one energy and carries out currState, either reloading the scene or
 * starting LoadScene. The global time scale is shared by all these paths, so each way out stops
 * the opening chain before it sets the scale back to 1.
 */
#include "level/UiMAnager.h"

#include <cmath>
#include <string>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/Combo.h"
#include "level/DialogTweens.h"
#include "level/GameManager.h"
#include "level/TargetedScript.h"
#include "level/TimerOrCustomer.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/SceneManager.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "services/AdsUtility.h"
#include "services/CustomAnalytics.h"
#include "services/NuAdsManager.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

// Ad placements of the in-level interface.
constexpr int kPauseAdPlacement = 9;    // interstitial, banner and native ad of the level
constexpr int kRestartAdPlacement = 5;  // interstitial after paying energy to restart
constexpr int kLeaveAdPlacement = 12;   // interstitial after paying energy to leave

const char* const kMenuScene = "Main Menu";

// Null when there is no sound manager, so callers test the result before use.
SoundManager* sound() { return SoundManager::instance.get(); }
NuAdsManager* ads() { return NuAdsManager::Instance.get(); }

// Plays the button click together with a second sound chosen by member pointer, such as popUpSound
// for opening and popDownSound for closing.
void playButtonAnd(void (SoundManager::*second)(float)) {
  if (SoundManager* s = sound()) {
    s->buttonSound(1.0f);
    (s->*second)(1.0f);
  }
}

}  // namespace

UiMAnager::UiMAnager() {
  // The names must match the strings given to invoke in clickOnPauseButton and
  // clickOnYesEnergyButton, as the delayed calls are found by them.
  bindInvoke("DeactivateCombos", &UiMAnager::DeactivateCombos);
  bindInvoke("hideBannerADs", &UiMAnager::hideBannerADs);
}

void UiMAnager::start() {
  NuAdsManager::isFirstPlayDone = true;
  if (NuAdsManager* a = ads()) {
    a->HideBanner();
    a->ShowNativeAds(nativeAdObject.get(), kPauseAdPlacement);
  }
  isSceneLoading = false;
  currState = State::None;

  // Writes the 0 on the first run, so the read below, which passes no default, finds a stored
  // value.
  if (!Prefs::hasKey(kGirlDisplayedKey)) Prefs::setInt(kGirlDisplayedKey, 0);
  if (girlPopup) girlPopup->setActive(Prefs::getInt(kGirlDisplayedKey) == 0);
}

void UiMAnager::update() {
  // isEscapedPressed keeps a second back press from opening the energy dialog over one that is
  // already up. Without a controller the level counts as undecided and the key still works.
  if (!Input::backPressed() || isEscapedPressed) return;
  if (gameManager && gameManager->isGameCompleted) return;
  backKeyPressed();
}

// ---- Pop-up and toggles

void UiMAnager::OnGirlPopupClicked() {
  if (girlPopup) girlPopup->setActive(false);
  Prefs::setInt(kGirlDisplayedKey, 1);
}

// Exactly one of the two is shown: on gives entry 0 active and entry 1 hidden, off the reverse.
void UiMAnager::showPair(const std::array<Ref<GameObject>, 2>& pair, bool on) {
  if (pair[0]) pair[0]->setActive(on);
  if (pair[1]) pair[1]->setActive(!on);
}

void UiMAnager::clickOnToggleSound() {
  // Every sound operation reads the setting itself, so storing it is the whole switch.
  const bool wasOn = Prefs::getInt(GameConstants::soundStatus, GameConstants::soundStatusDefault) == 1;
  showPair(soundOnOf, !wasOn);
  Prefs::setInt(GameConstants::soundStatus, wasOn ? 0 : 1);
}

void UiMAnager::clickOnToggleMusic() {
  const bool wasOn = Prefs::getInt(GameConstants::musicStatus, GameConstants::musicStatusDefault) == 1;
  showPair(musicOnOf, !wasOn);
  // Stored before the music is started, because sound operations read the setting themselves and
  // would still find it off.
  Prefs::setInt(GameConstants::musicStatus, wasOn ? 0 : 1);
  if (SoundManager* s = sound()) {
    if (wasOn)
      s->stopMusic();
    else
      s->playMusic();
  }
}

// ---- Pause flow

void UiMAnager::setHudActive(bool active) {
  if (gameManager && gameManager->gamePlayUI) gameManager->gamePlayUI->setActive(active);
}

std::function<void()> UiMAnager::stopGameWhenOpen() {
  // Only an opening chain stops the game; every way out kills it first, so it cannot complete late.
  Ref<UiMAnager> self(this);
  // Holds a Ref and not a bare pointer: if the interface is gone when the chain completes, the
  // time scale is left alone.
  return [self] {
    if (self.alive()) Time::setTimeScale(0.0f);
  };
}

void UiMAnager::clickOnPauseButton() {
  AdsUtility::showAd(kPauseAdPlacement);
  if (NuAdsManager* a = ads()) a->ShowBanner(kPauseAdPlacement);
  if (gameManager) gameManager->EnableCLickEvents();
  // Due after 0.25 s, well inside the 0.7 s the dialog takes to open and stop the game.
  invoke("DeactivateCombos", 0.25f);
  isEscapedPressed = true;
  setHudActive(false);
  playButtonAnd(&SoundManager::popUpSound);
  CustomAnalytics::logDesignEvent("pause_dialog_open");

  DialogTweens::open(pauseDialogue.get(), {Vec3{1.2f, 1.2f, 1.1f}, 0.5f}, {Vec3{1.1f, 1.1f, 1.0f}, 0.2f},
                     stopGameWhenOpen());
}

void UiMAnager::clickOnContineuButton(GameObject* dialogue) {
  if (NuAdsManager* a = ads()) a->ShowBanner(kPauseAdPlacement);
  setHudActive(true);
  playButtonAnd(&SoundManager::popDownSound);
  // Must come before the time scale is set, for the order decides which of the two has the last
  // word.
  isEscapedPressed = false;
  // An opening chain still running would set the time scale to 0 after this and freeze the game.
  DialogTweens::stop(dialogue);
  Time::setTimeScale(1.0f);

  Ref<UiMAnager> self(this);
  Ref<GameObject> closing(dialogue);
  // Runs when the closing animation ends, 0.4 s after the press. The level can be decided in that
  // time, so isGameCompleted is read here and not at the press.
  auto closed = [self, closing] {
    if (!self.alive()) return;
    const bool decided = self->gameManager && self->gameManager->isGameCompleted;
    // Once the level is decided its end dialog shares the layer, so the layer stays.
    if (closing && !decided)
      if (GameObject* layer = closing->parent()) layer->setActive(false);
    // Restarts the clock only if it still counts as running, so a customer level or a clock
    // stopped meanwhile is unaffected.
    if (self->timerOrCustomer) self->timerOrCustomer->resumeClockTime();
    if (closing) closing->setActive(false);
  };
  if (!dialogue) {
    Log::error("UiMAnager: continue without a dialog to close; the level resumes at once.");
    // With nothing to animate the same steps run at once; otherwise the clock would not be
    // restarted.
    closed();
    return;
  }
  DialogTweens::chain(dialogue, {Vec3::all(1.2f), 0.2f}, {Vec3::one(), 0.2f}, closed);
}

void UiMAnager::clickOnExitButton() { leaveToEnergyDialogue(State::MainMenu, "exit_from_pause"); }

void UiMAnager::clickOnRestartButton() { leaveToEnergyDialogue(State::ReloadGamePlay, "restart_from_pause"); }

// Remembers what the energy dialog's yes should do, closes the pause dialog and then opens the
// energy dialog. isEscapedPressed stays set from the pause, so the back key remains blocked
// throughout.
void UiMAnager::leaveToEnergyDialogue(State state, const char* designEvent) {
  currState = state;
  CustomAnalytics::logDesignEvent(designEvent);
  if (SoundManager* s = sound()) s->buttonSound(1.0f);
  setHudActive(false);
  // The pause dialog may still be opening; its chain must not stop the game behind this one.
  DialogTweens::stop(pauseDialogue.get());
  Time::setTimeScale(1.0f);

  Ref<UiMAnager> self(this);
  // Time runs again for the 0.7 s of closing and the 0.4 s of opening, and stops once the energy
  // dialog is fully open. The shared layer is not hidden in between, as the second dialog needs it
  // too.
  DialogTweens::chain(pauseDialogue.get(), {Vec3::all(1.2f), 0.2f}, {Vec3::one(), 0.5f}, [self] {
    if (!self.alive()) return;
    if (self->pauseDialogue) self->pauseDialogue->setActive(false);
    DialogTweens::open(self->energyDialogue.get(), {Vec3{1.0f, 1.0f, 1.2f}, 0.2f},
                       {Vec3{0.85f, 0.85f, 1.0f}, 0.2f}, self->stopGameWhenOpen());
  });
}

// Skips the pause dialog and asks for the energy directly; yes then leads to the menu. The
// dialog's no goes through clickOnContineuButton, which clears isEscapedPressed again.
void UiMAnager::backKeyPressed() {
  isEscapedPressed = true;
  setHudActive(false);
  playButtonAnd(&SoundManager::popUpSound);
  currState = State::MainMenu;

  DialogTweens::open(energyDialogue.get(), {Vec3::all(1.2f), 0.2f}, {Vec3::one(), 0.5f}, stopGameWhenOpen());
}

void UiMAnager::clickOnYesEnergyButton() {
  // One energy per leave: a second tap while the scene is being replaced must not spend another.
  if (leaving_) {
    Log::warning("UiMAnager: already leaving the level; the second confirmation is ignored.");
    return;
  }
  // Set before the energy is spent, so any later call returns above.
  leaving_ = true;
  playButtonAnd(&SoundManager::popDownSound);
  if (ItemsEconomy* economy = ItemsEconomy::instance.get())
    economy->SUBTRACT_TOTAL_ENERGY_OF_GAME(1);
  else
    Log::error("UiMAnager: no economy object; the energy of leaving the level is not spent.");
  CustomAnalytics::logDesignEvent("exit_from_energylose");
  DialogTweens::stop(energyDialogue.get());
  Time::setTimeScale(1.0f);
  if (gameManager) gameManager->resetBoosts();
  if (loading) loading->setActive(true);
  invoke("hideBannerADs", 0.75f);

  switch (currState) {
    case State::ReloadGamePlay:
      AdsUtility::showAd(kRestartAdPlacement);
      SceneManager::current().reloadActiveScene();
      break;
    case State::MainMenu:
      // The routine waits a frame before it loads, so the ad request below is made before the menu
      // load begins.
      startRoutine(LoadScene());
      AdsUtility::showAd(kLeaveAdPlacement);
      break;
    case State::None:
      break;
  }
}

// ---- Leaving to the menu

void UiMAnager::loadScene(int number) {
  (void)number;  // the level-end dialogs always go back to the menu
  if (loading) loading->setActive(true);
  // The level-end dialogs may still be animating; their tweens are dropped before the scene is
  // replaced.
  Tweens::killAll(false);
  startRoutine(LoadScene());
}

Routine UiMAnager::LoadScene() {
  // Gives the loading screen, just switched on by the caller, a frame before the load starts. Two
  // requests made in one frame both wait here; the first to resume sets isSceneLoading and the
  // other ends.
  co_await nextFrame();
  if (isSceneLoading) co_return;
  isSceneLoading = true;
  SceneManager& scenes = SceneManager::current();
  if (!scenes.hasScene(kMenuScene)) {
    Log::error(str("UiMAnager: there is no scene '", kMenuScene, "' to return to."));
    co_return;
  }
  std::shared_ptr<SceneLoad> load = scenes.loadSceneAsync(kMenuScene);
  // Holds the menu back until the read-out has caught up.
  load->allowSceneActivation = false;
  while (!load->isDone) {
    // The load reports 0 to 0.9 while activation is held back: shown as 10% to 100%.
    const float percent = load->progress * 100.0f + 10.0f;
    // A progress of 0.45 gives 55, shown as 55% with the bar at 0.55; 0.9 gives 100% and a full
    // bar.
    if (texts) texts->setText(std::to_string(std::lround(percent)) + "%");
    if (fillLoadingImage) fillLoadingImage->setFillAmount(percent / 100.0f);
    // Released after the label is written, so 100% is set before the menu may take over.
    if (load->progress >= 0.9f) load->allowSceneActivation = true;
    co_await nextFrame();
  }
}

// ---- Relays

void UiMAnager::setTotalTarget(int currentTask, int targetTotal, int sideTarget) {
  // Like the relays below for the bar and the limit box, this does nothing when the part is not
  // wired.
  if (targetedScript) targetedScript->setTargetIconAndText(currentTask, targetTotal, sideTarget);
}

void UiMAnager::updateTargetedBar(int numberForUpdateBar) {
  if (targetedScript) targetedScript->addToTarget(numberForUpdateBar);
}

void UiMAnager::setTargetIconAndTextForCustomerOrTime(int iconNumber, int totalTarget) {
  if (timerOrCustomer) timerOrCustomer->setTargetIconAndText(iconNumber, totalTarget);
}

void UiMAnager::descreaseCustomerCounter() {
  if (timerOrCustomer) timerOrCustomer->subtractCustomer();
}

void UiMAnager::addSecondsTime() {
  // Adds to what is left: with timeToAdd at 30, 5 seconds become 35 and an expired clock starts
  // again from 30.
  if (timerOrCustomer) timerOrCustomer->addSecondsTime();
}

void UiMAnager::decreaseCustomer() {
  // Sets the count to 4 without touching the label; the next descreaseCustomerCounter lowers it to
  // 3 and shows that.
  if (timerOrCustomer) timerOrCustomer->decreaseCustomer();
}

void UiMAnager::stopTimer() {
  if (timerOrCustomer) timerOrCustomer->stopTime();
}

// The clock calls this at zero, and the controller decides what follows; the interface itself
// opens no dialog here.
void UiMAnager::timeEndOfLevel() {
  if (gameManager) gameManager->timeEndOfLevel();
}

void UiMAnager::adComboCoins(int coins, GameObject* pos) {
  if (combo)
    combo->doComboOn(coins, pos);
  else
    Log::error("UiMAnager: no combo set; the combo step is skipped.");
}

// Without a combo the answer is 0, so the caller needs no check of its own.
int UiMAnager::getComboCoins() { return combo ? combo->getComboCoins() : 0; }

void UiMAnager::DeactivateCombos() {
  if (combo) combo->DeactivateAllImages();
}

void UiMAnager::hideBannerADs() {
  if (NuAdsManager* a = ads()) a->HideBanner();
}

}  // namespace zestoria
