/*
 * Runs the daily reward dialog, with its state kept in stored preferences: the current day, a flag
 * for an unclaimed reward and the time of the last opening. initializeSpin decides whether a new
 * reward is due, sets the flag, marks the unlocked tiles and opens the dialog. Both the plain and
 * the doubled claim end in claim, which pays from the day table, clears the flag and moves the day
 * on. The day advances by claiming, not by time passing, so a missed day does not skip a reward.
 */
#include "rewards/NuDailyBonus.h"

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "data/StoredTimeStamp.h"
#include "level/DialogTweens.h"
#include "menus/LocalizationManager.h"
#include "menus/MainMenuUI.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "services/AdsUtility.h"
#include "services/NotificationExample.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

const std::string& kCurrentDay = NuDailyBonus::kCurrentDay;
const std::string& kIsRewardAvailable = NuDailyBonus::kIsRewardAvailable;
const std::string& kThirdLevelBonusDone = NuDailyBonus::kThirdLevelBonusDone;
const std::string& kDefaultSpinDone = NuDailyBonus::kDefaultSpinDone;
constexpr int64_t kOneDayMillis = 86'400'000;
constexpr double kMessageDelaySeconds = 1.0;

const DialogTweens::Step kOpenFirst{Vec3::all(0.9f), 0.3f};
const DialogTweens::Step kOpenSecond{Vec3::all(0.8f), 0.3f};
const DialogTweens::Step kCloseFirst{Vec3::all(0.9f), 0.3f};
const DialogTweens::Step kCloseSecond{{0.75f, 0.75f, 0.9f}, 0.3f};

// The reward of each day, claimed and doubled.
enum class Gift { Coins, Gems, NoBurn, InstantCook, NoAngryCustomer };
struct DayReward {
  Gift gift;
  int32_t amount;
  int32_t doubled;
};
// Indexed by day minus one: day 1 gives 300 coins, or 600 doubled. Entries for days at or above
// lastDay are not reached.
constexpr DayReward kDays[] = {
    {Gift::Coins, 300, 600},       {Gift::Gems, 30, 60},      {Gift::Gems, 20, 40},
    {Gift::NoBurn, 1, 2},          {Gift::InstantCook, 1, 2}, {Gift::NoAngryCustomer, 1, 2},
    {Gift::Coins, 500, 1000},
};

int32_t currentDay() { return Prefs::getInt(kCurrentDay, 1); }

void show(const std::vector<Ref<GameObject>>& list, size_t index, bool shown) {
  if (index < list.size() && list[index]) list[index]->setActive(shown);
}

void setInteractable(const Ref<GameObject>& object, bool on) {
  if (!object) return;
  if (Button* button = object->getComponent<Button>()) button->setInteractable(on);
}

}  // namespace

int64_t NuDailyBonus::lastOpening() {
  return StoredTimeStamp::read(GameConstants::dailySpinInMiliSecondsToStore,
                               GameConstants::dailySpinInMiliSecondsToStoreDefault);
}

NuDailyBonus::NuDailyBonus() {
  bindInvoke("BonusforTommorrow", &NuDailyBonus::BonusforTommorrow);
  bindInvoke("ShowPopupMessege", &NuDailyBonus::ShowPopupMessege);
  bindInvoke("translateRewardText", &NuDailyBonus::translateRewardText);
}

void NuDailyBonus::awake() {
  // The first live instance keeps the shared reference; a later one takes it only after that one
  // is gone.
  if (!spinWheel.alive()) spinWheel = this;
}

void NuDailyBonus::start() {
  if (!Prefs::hasKey(kCurrentDay)) Prefs::setInt(kCurrentDay, 1);
  if (!Prefs::hasKey(kIsRewardAvailable)) Prefs::setInt(kIsRewardAvailable, 0);
  UnlockAllItems();
}

void NuDailyBonus::initializeSpin() {
  if (currentDay() >= lastDay) return;
  if (Prefs::getInt(GameConstants::isDailySpinForFirstTime) == 0) Prefs::setInt(GameConstants::isDailySpinForFirstTime, 1);
  const int64_t diff = Services::wallClock().localMillisSinceYearOne() - lastOpening();
  Log::info(str(diff, "is Difference in MiliSeconds"));
  // A clock set back gives a negative difference, which also counts as recent and opens nothing.
  const bool recent = diff < kOneDayMillis;
  // Without the default spin, a full day must have passed. With it done, the first call opens at
  // once and stores the third-level key, even two hours (7,200,000 ms) after the last opening;
  // from then on the one-day wait applies again.
  if (Prefs::getInt(kDefaultSpinDone) != 1) {
    if (recent) return;
    Prefs::setInt(kThirdLevelBonusDone, 1);
  } else if (!Prefs::hasKey(kThirdLevelBonusDone)) {
    Prefs::setInt(kThirdLevelBonusDone, 1);
  } else if (recent) {
    return;
  }
  Prefs::setInt(kIsRewardAvailable, 1);
  UnlockAllItems();
  schedualSpin();
}

void NuDailyBonus::schedualSpin() {
  clickOnDailySpinButton();
  // The next day is counted from this opening, not from the claim. The reward flag stays set until
  // a claim, so closing the dialog does not lose the reward.
  StoredTimeStamp::write(GameConstants::dailySpinInMiliSecondsToStore, Services::wallClock().localMillisSinceYearOne());
  if (notification) notification->ScheduleNotificationForDailyBonus();
}

void NuDailyBonus::clickOnDailySpinButton() {
  if (SoundManager* sound = SoundManager::instance.get()) {
    sound->buttonSound(1);
    sound->popUpSound(1);
  }
  ++openings;
  // The opening has been counted by now, and schedualSpin still stores the time and schedules the
  // notification when the dialog is missing.
  if (!dailySpin) {
    Log::error("NuDailyBonus: no dialog to open.");
    return;
  }
  dailySpin->setActive(true);
  if (GameObject* panel = dailySpin->childCount() > 0 ? dailySpin->child(0) : nullptr)
    DialogTweens::chain(panel, kOpenFirst, kOpenSecond, nullptr);
}

void NuDailyBonus::UnlockAllItems() {
  const int32_t day = currentDay();
  if (day >= lastDay) return;
  // On day 3 the tiles 0, 1 and 2 get the unlocked background, so today's tile is included.
  for (int32_t tile = 0; tile < day; ++tile)
    if (static_cast<size_t>(tile) < ItemsBg.size() && ItemsBg[tile])
      if (Image* image = ItemsBg[tile]->getComponent<Image>()) image->setSprite(ItemUnlockedBg);
  setRewardOnOffer(day);
  invoke("ShowPopupMessege", kMessageDelaySeconds);
}

void NuDailyBonus::ShowPopupMessege() { show(CharacterMsgs, 0, true); }

void NuDailyBonus::setRewardOnOffer(int32_t day) {
  // A stored day of 0 wraps to a huge index, which the size checks below reject.
  const size_t index = static_cast<size_t>(day - 1);
  if (claimRewardImage && index < reward.size()) claimRewardImage->setSprite(reward[index]);
  if (index >= price.size()) return;
  rewardTextKey_ = price[index];
  translateRewardText();
  // The text set above may be untranslated while the localization is still loading, so the
  // translation is requested once more. The key is kept in a field because a delayed call by name
  // carries no argument.
  if (LocalizationManager::instance.alive() && !LocalizationManager::instance->isLoad) invoke("translateRewardText", 0);
}

void NuDailyBonus::translateRewardText() {
  if (TextReward)
    if (Text* label = TextReward->getComponent<Text>()) label->setText(LocalizationManager::textFor(rewardTextKey_));
}

void NuDailyBonus::giveReward() {
  if (Prefs::getInt(kIsRewardAvailable) == 0) return;
  showClaimedPose();
  claim(false);
}

void NuDailyBonus::OnDoubleRewardClicked() {
  // No reward is paid here. The tag is set before the video starts, so it is already in place when
  // the video's result arrives.
  GameConstants::checkForWatchVideo = kWatchVideoTag;
  AdsUtility::showRewardedVideo();
}

// The doubled claim switches the poses before it looks at the stored flag, as the router calls it.
void NuDailyBonus::giveDoubleReward() {
  showClaimedPose();
  claim(true);
}

void NuDailyBonus::showClaimedPose() {
  show(CharactersList, 0, false);
  show(CharactersList, 1, true);
}

void NuDailyBonus::claim(bool doubled) {
  // Checked here as well because giveDoubleReward comes without a check of its own; whichever
  // claim comes first clears the flag and the other gives nothing.
  if (Prefs::getInt(kIsRewardAvailable) == 0) return;
  const int32_t day = currentDay();
  if (day < 1 || day >= lastDay || day > static_cast<int32_t>(std::size(kDays))) {
    Log::error(str("NuDailyBonus: stored day ", day, " has no reward; nothing is given."));
    return;
  }
  const DayReward& gift = kDays[day - 1];
  const int32_t amount = doubled ? gift.doubled : gift.amount;
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  SoundManager* sound = SoundManager::instance.get();
  // Returning before the flag is cleared leaves the reward claimable later.
  if (!economy) {
    Log::error("NuDailyBonus: no economy object; the reward is not given.");
    return;
  }
  switch (gift.gift) {
    case Gift::Coins: economy->SET_GET_TOTAL_COINS_OF_GAME(amount); break;
    case Gift::Gems: economy->SET_GET_TOTAL_GEMS_OF_GAME(amount); break;
    case Gift::NoBurn: economy->SET_GET_TOTAL_BOOST_NO_BURN(amount); break;
    case Gift::InstantCook: economy->SET_GET_TOTAL_BOOST_INSTANT_COOK(amount); break;
    case Gift::NoAngryCustomer: economy->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(amount); break;
  }
  if (sound) {
    if (day == 1)
      sound->coinsAddSound(1);
    else
      sound->sparckleSound(1);
    sound->popUpSound(1);
  }
  if (mainMenuUI) {
    mainMenuUI->showGems();
    mainMenuUI->showCoins();
  }
  Prefs::setInt(kIsRewardAvailable, 0);
  setInteractable(ClaimButton, false);
  setInteractable(DoubleRewardButton, false);
  // The day moves on only if the next one is still below lastDay. If lastDay were 8, a claim on
  // day 6 would store 7, and a claim on day 7 would leave 7 in place.
  if (day + 1 < lastDay) {
    Prefs::setInt(kCurrentDay, day + 1);
    // Uses the same delay as the opening message, so a claim made within that first second still
    // hides message 0 after it has appeared.
    invoke("BonusforTommorrow", kMessageDelaySeconds);
  }
}

void NuDailyBonus::BonusforTommorrow() {
  show(CharacterMsgs, 0, false);
  show(CharacterMsgs, 1, false);
  show(CharacterMsgs, 2, true);
  // The stored day has already advanced, so this shows the picture and text of the next reward.
  setRewardOnOffer(currentDay());
}

void NuDailyBonus::clickOnCrossButton() {
  if (SoundManager* sound = SoundManager::instance.get()) {
    sound->buttonSound(1);
    sound->popUpSound(1);
  }
  Log::info("Hello");
  GameObject* dialog = dailySpin.get();
  if (!dialog) return;
  Ref<GameObject> target(dialog);
  // A second tap on the cross restarts the closing animation instead of running two chains on the
  // same dialog.
  DialogTweens::stop(dialog);
  DialogTweens::chain(dialog, kCloseFirst, kCloseSecond, [target] {
    if (target) target->setActive(false);
  });
}

}  // namespace zestoria
