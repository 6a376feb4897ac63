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
// (the stored opening time is shared with the prize wheel, so opening either delays both). For
// now: the offer, the opening, the tiles' refresh and the doubled claim, which the reward router
// pays for the tag "DAILYSPINREWARDS".
class NuDailyBonus final : public Component {
  Z_COMPONENT(NuDailyBonus)

 public:
  NuDailyBonus();  // binds the delayed calls "BonusforTommorrow" and "ShowPopupMessege"

  static inline const char* const kWatchVideoTag = "DAILYSPINREWARDS";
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
  // The doubled claim after a watched video.
  void giveDoubleReward();
  void BonusforTommorrow();
  void ShowPopupMessege();

 private:
  void claim(bool doubled);
  void setRewardOnOffer(int32_t day);
};

}  // namespace zestoria
