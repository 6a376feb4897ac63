#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class Combo;
class GameManager;
class GameObject;
class Image;
class TargetedScript;
class Text;
class TimerOrCustomer;

// The in-level interface of a restaurant scene: the pause flow (pause, continue, exit, restart and
// the energy dialog that guards leaving a started level), the back key, the sound and music toggles,
// the one-time pop-up, and the background return to "Main Menu" with its percentage. The level
// controller reaches the target bar, the clock or customer counter and the combo only through here.
//
// Pausing works through the game time scale alone: a dialog sets it to 0 when its opening chain
// completes, and every way out first kills that chain (so it can never complete later) and sets 1.
//
// Scene wiring:
//   gameManager                the level controller; its gamePlayUI (HUD) is hidden while a dialog
//                              is up and isGameCompleted blocks the back key
//   pauseDialogue, energyDialogue
//                              the two dialogs, both children of one shared dialog layer object,
//                              which is shown and hidden with them
//   loading                    the loading screen, hidden at start
//   girlPopup                  the one-time pop-up; its button calls OnGirlPopupClicked
//   texts, fillLoadingImage    the loading percentage label and the loading bar (a filled image)
//   targetedScript, timerOrCustomer, combo
//                              the target bar, the limit box and the serving combo
//   soundOnOf, musicOnOf       pairs of toggle objects: entry 0 shown while on, entry 1 while off
//   nativeAdObject             the slot of the level's native ad
// Buttons: pause -> clickOnPauseButton; the pause dialog's continue and the energy dialog's no ->
// clickOnContineuButton with their own dialog; exit, restart, the energy dialog's yes and the two
// toggles -> their operations below.
class UiMAnager final : public Component {
  Z_COMPONENT(UiMAnager)

 public:
  // The action waiting behind the energy dialog.
  enum class State : int32_t { None = 0, MainMenu = 1, ReloadGamePlay = 2 };

  UiMAnager();  // binds the delayed calls "DeactivateCombos" and "hideBannerADs"

  State currState = State::None;
  Ref<GameManager> gameManager;
  Ref<GameObject> pauseDialogue;
  Ref<GameObject> energyDialogue;
  Ref<GameObject> loading;
  Ref<GameObject> girlPopup;
  Ref<Text> texts;
  Ref<Image> fillLoadingImage;
  Ref<TargetedScript> targetedScript;
  Ref<TimerOrCustomer> timerOrCustomer;
  Ref<Combo> combo;
  bool isEscapedPressed = false;  // a pause or energy dialog is up; blocks the back key
  std::array<Ref<GameObject>, 2> soundOnOf;
  std::array<Ref<GameObject>, 2> musicOnOf;
  bool isSceneLoading = false;  // a menu load has started; a second request is ignored
  Ref<GameObject> nativeAdObject;

  // The stored flag of the one-time pop-up: 1 once the player has dismissed it.
  static inline const char* const kGirlDisplayedKey = "isGirlDisplayed";

  void start() override;
  void update() override;  // polls the back key

  // ---- Scene buttons
  void clickOnPauseButton();
  void clickOnContineuButton(GameObject* dialogue);  // the dialog to close: pause or energy
  void clickOnExitButton();
  void clickOnRestartButton();
  void clickOnYesEnergyButton();
  void clickOnToggleSound();
  void clickOnToggleMusic();
  void OnGirlPopupClicked();

  // ---- Relays of the level controller
  void setTotalTarget(int currentTask, int targetTotal, int sideTarget);
  void updateTargetedBar(int numberForUpdateBar);
  void setTargetIconAndTextForCustomerOrTime(int iconNumber, int totalTarget);
  void descreaseCustomerCounter();
  void addSecondsTime();
  void decreaseCustomer();
  void stopTimer();
  void timeEndOfLevel();  // the clock ran out
  void adComboCoins(int coins, GameObject* pos);
  int getComboCoins();

  // ---- Delayed calls by name
  void DeactivateCombos();
  void hideBannerADs();

  // Back to "Main Menu" (the level-end dialogs). `number` is not used.
  void loadScene(int number);
  // The background load of "Main Menu" with the percentage read-out.
  Routine LoadScene();

 private:
  void backKeyPressed();
  void leaveToEnergyDialogue(State state, const char* designEvent);
  void setHudActive(bool active);
  static void showPair(const std::array<Ref<GameObject>, 2>& pair, bool on);
  // Builds the completion of an opening chain: the game stops once the dialog is fully open.
  std::function<void()> stopGameWhenOpen();

  bool leaving_ = false;  // the energy dialog's yes was taken; the scene is being replaced
};

}  // namespace zestoria
