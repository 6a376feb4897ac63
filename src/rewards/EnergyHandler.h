#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class GameObject;
class Image;
class MainMenuUI;
class Text;

// Energy on the map: the countdown that refills it to the maximum, its display on the menu's energy
// bar, and the buy-energy dialog. The count itself is the wallet's stored energy; the level side
// spends it, one unit at a time.
//
// While the count is below the maximum one countdown runs, always to full energy: the minutes per
// unit times the missing units, less the minutes that had passed since the countdown was last
// computed. The countdown outlives the scene and the app through stored keys: the base time of the
// last computation, and a save (a time and the seconds left then). The next map start or resume
// takes the seconds that passed off the save, and an energy count that differs from the one the
// countdown was computed for ("EnergyDownStatus") computes it again. A computed countdown is saved
// at once, so a run that is killed before the next pause or scene change still finds it.
//
// The routine lives on this object, so the object stays active while the map scene is loaded.
class EnergyHandler final : public Component {
  Z_COMPONENT(EnergyHandler)

 public:
  Ref<MainMenuUI> mainMenuUI;
  Ref<GameObject> energyBuyDialogue;
  Ref<GameObject> shopDialogue;  // the shop panel, in the dialog's parent layer
  Ref<GameObject> buyButtonOfBuyEnergy;
  Ref<Image> energyForShowOnBar;  // its FrameAnimation, if any, plays once per refresh
  Ref<Text> textForEnergy;        // the count; its parent holds it on the bar
  Ref<Text> textForEnergyTimer;   // the bar's countdown at energy 0; its parent holds it
  Ref<Text> energyBuyInfo;        // the price, or "Buy"
  Ref<Text> textForEnergyRefillTimer;
  Ref<Text> fullEnergyText;  // enabled only at full energy
  int32_t minForCountDown = 0;
  int32_t secForCountDown = 0;
  int32_t minDiffForAddingEnergytime = 0;
  int32_t gemsPerEnergy = 0;
  int64_t currentMiliSeconds = 0;
  int64_t storedMiliSeconds = 0;
  int64_t diffMiliSecondsForAddingEnergy = 0;
  int32_t buyStatus = 0;           // 1: the dialog's button opens the shop; 0: it buys
  int32_t energyRefillTimer = 0;   // minutes of countdown per missing unit
  int32_t energyBuyAndAdd = 0;     // the maximum, and the first run's grant
  RoutineHandle countdownRoutine;  // the countdown that runs, if any

  void onDestroy() override;
  void onApplicationQuit() override;

  // Map start and app resume: the first run's grant, the restore of a running countdown, showEnergy.
  void calculateEnergy();
  // Starts the countdown the count needs (recomputing it when the count changed) and updates the bar.
  void showEnergy();
  // Stores the running countdown's seconds and the time of the save.
  void saveEnergyValuesOnApllicationQuit();
  // Recomputes the countdown and stores now as its base time (and saves it at once).
  void calculateTimerForRefillEnergy();
  // The bar shows the count and hides the countdown.
  void showEnergyOnScreen();

  void clickOnBuyEnergyDialogue();
  void clickOnBuyEnergyButton();
  // 0 also hides the dialog's parent layer; 1 leaves it for the shop panel.
  void closeEnergyDialogue(int number);
  void clickOnCrossOfDialogues(GameObject* dialogue);

  // The end of a countdown or a refill for gems: energy to full, the countdown cleared.
  void coomonthingsOnEnergyTimerUp();
  void setFullEnergy();

  // The gem price of filling the energy now.
  int32_t refillPrice() const;

 private:
  static int32_t energy();
  void stopCountdown();
  // Shows the remaining time every second and ends at 0:0 with the refill; onBar also writes the
  // bar's countdown label (energy 0).
  Routine countDown(bool onBar);
  void showRemaining(bool onBar);
  void tickOneSecond();
};

}  // namespace zestoria
