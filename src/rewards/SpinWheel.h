#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ease.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class GameObject;
class Image;
class MainMenuUI;

// The prize wheel of the map, offered at every seventh level. It opens on the first offer ever or
// when 24 hours have passed since the wheel or the daily bonus last opened (the two share one stored
// time); the player spins once, the wheel stops on a random sector, and the claim dialog pays its
// prize.
class SpinWheel final : public Component {
  Z_COMPONENT(SpinWheel)

 public:
  static constexpr int kSectors = 8;

  Ref<MainMenuUI> mainMenuUI;
  // The first wheel made; the map reaches the wheel through it.
  static inline Ref<SpinWheel> spinWheel;
  Ref<GameObject> claimRewardDialogue;
  Ref<GameObject> spin;              // the rotating wheel picture
  Ref<GameObject> dailySpin;         // the wheel dialog; its first child is the panel
  Ref<Image> claimRewardImage;
  std::vector<std::string> reward;   // one picture per sector, in sector order
  std::vector<Ease> animationCurves;  // easing curves of the spin, one picked at random per spin
  bool spinning = false;
  int anglePerItem = 0;
  int randomTime = 0;
  int itemNumber = 0;
  bool isSpinStopped = false;

  int openings = 0;  // how often the dialog opened in this scene; read by tests

  void awake() override;

  void initializeSpin();
  void schedualSpin();
  void clickOnDailySpinButton();
  void clickOnSpinbutton();
  Routine SpinTheWheel(float time, float maxAngle);
  Routine playSound();
  void giveReward();
  void clickOnCrossButton();

 private:
  void setRotation(float degrees);
  void grantPrize(int sector);

  // A stopped spin whose prize is not paid yet. The claim dialog takes 0.6 s to close, and a spin
  // pays its prize once however often the claim is tapped meanwhile.
  bool prizeDue_ = false;
  // One spin per opening: once the prize is claimed the wheel closes over 1.2 s, and the spin button
  // must not start a second paid spin meanwhile.
  bool spunThisOpening_ = false;
};

}  // namespace zestoria
