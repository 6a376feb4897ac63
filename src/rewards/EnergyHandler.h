#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class Image;
class MainMenuUI;
class Text;

// Energy on the menu's bar: the first-run grant, the countdown that refills the energy to its
// maximum in one step, and its save across scene changes and pauses. For now without the
// buy-energy dialog.
class EnergyHandler final : public Component {
  Z_COMPONENT(EnergyHandler)

 public:
  Ref<MainMenuUI> mainMenuUI;
  Ref<Image> energyForShowOnBar;
  Ref<Text> textForEnergy;             // the count on the bar
  Ref<Text> textForEnergyTimer;        // the countdown on the bar, shown while energy is 0
  Ref<Text> textForEnergyRefillTimer;  // the countdown in the buy dialog
  int32_t minForCountDown = 0;
  int32_t secForCountDown = 0;
  int32_t minDiffForAddingEnergytime = 0;
  int32_t energyRefillTimer = 0;  // minutes of countdown per missing unit
  int32_t energyBuyAndAdd = 0;    // the maximum, also the first-run grant

  void onDestroy() override;

  // Map start or resume: the first-run grant, the restore of a running countdown, then showEnergy.
  void calculateEnergy();
  void showEnergy();
  void showEnergyOnScreen();
  void saveEnergyValuesOnApllicationQuit();
  void calculateTimerForRefillEnergy();
  void coomonthingsOnEnergyTimerUp();
  void setFullEnergy();

 private:
  Routine countDown(bool empty);
  void stopCountDown();
  RoutineHandle countDown_;
};

}  // namespace zestoria
