#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;
class Image;
class MainMenuUI;
class NotificationExample;

// The seven-day bonus dialog of the map. At most once per 24 hours it opens with the day's reward
// (the stored opening time is shared with the prize wheel, so opening either delays both); the
// player claims it, or claims it doubled after a rewarded video with the tag "DAILYSPINREWARDS".
// Each claim moves on a day until day 7, which is then offered again every day.
class NuDailyBonus final : public Component {
  Z_COMPONENT(NuDailyBonus)

 public:
  NuDailyBonus();  // binds the delayed calls "BonusforTommorrow" and "ShowPopupMessege"

  static inline const char* const kWatchVideoTag = "DAILYSPINREWARDS";
  // Stored keys of the bonus. The map stores kDefaultSpinDone just before its one level-3 offer.
  static inline const std::string kCurrentDay = "CurrentDay";
  static inline const std::string kIsRewardAvailable = "IsRewardAvailable";
  static inline const std::string kThirdLevelBonusDone = "isThirdLevelBounusDone";
  static inline const std::string kDefaultSpinDone = "DefaultSPinDoneX";
  // The first bonus made; callers reach the bonus through it.
  static inline Ref<NuDailyBonus> spinWheel;

  std::string ItemUnlockedBg;  // sprite of a reached day tile
  Ref<MainMenuUI> mainMenuUI;
  std::vector<Ref<GameObject>> ItemsBg;         // the seven day tiles in day order
  Ref<GameObject> dailySpin;                    // the dialog; its first child is the panel
  std::vector<Ref<GameObject>> CharacterMsgs;   // 0 greeting, 1 second message, 2 come back tomorrow
  std::vector<Ref<GameObject>> CharactersList;  // poses: 0 before, 1 after a claim
  Ref<Image> claimRewardImage;
  Ref<GameObject> ClaimButton, DoubleRewardButton;
  Ref<GameObject> TextReward;       // carries the reward's label
  std::vector<std::string> reward;  // reward picture per day (index day - 1)
  std::vector<std::string> price;   // reward text per day (index day - 1)
  Ref<NotificationExample> notification;
  int32_t lastDay = 8;  // days 1 to 7 are offered

  // How often the dialog opened in this scene; read by tests and handy in a log.
  int openings = 0;

  // When the bonus or the prize wheel last opened (they share it): local milliseconds since the
  // year 1; stored text that is not a whole number counts as never (0), with a log line.
  static int64_t lastOpening();

  void awake() override;
  void start() override;

  // Offers the bonus: opens it when its 24 hours are over (or once, the first time, through the
  // map's level-3 offer).
  void initializeSpin();
  void schedualSpin();
  void UnlockAllItems();
  void clickOnDailySpinButton();
  void giveReward();
  // Asks for a rewarded video; the reward router then calls giveDoubleReward.
  void OnDoubleRewardClicked();
  // The doubled claim after a watched video.
  void giveDoubleReward();
  void BonusforTommorrow();
  void ShowPopupMessege();
  void clickOnCrossButton();

 private:
  void showClaimedPose();
  void claim(bool doubled);
  void setRewardOnOffer(int32_t day);
  // The prize text again in the loaded language: the bonus fills it at its start, before the
  // language manager's start has loaded the stored language.
  void translateRewardText();

  std::string rewardTextKey_;
};

}  // namespace zestoria
