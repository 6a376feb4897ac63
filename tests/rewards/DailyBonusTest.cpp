// The daily bonus on the map: when it opens (the first time, the level-3 offer, the 24 hours it
// shares with the wheel), the claim and the doubled claim by day, the next-day preview and the
// reminder scheduled at each opening.
#include <gtest/gtest.h>

#include <string>

#include "data/ItemsEconomy.h"
#include "menus/MenuHarness.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RecordingAdsService.h"
#include "platform/RecordingNotifications.h"
#include "rewards/NuDailyBonus.h"
#include "rewards/SpinWheel.h"

namespace zestoria::test {
namespace {

constexpr int64_t kHour = 3'600'000;
constexpr int kRewardedPlacement = 11;

class DailyBonusTest : public MenuTest {
 protected:
  DailyBonusTest() = default;

  static NuDailyBonus& bonus() { return *NuDailyBonus::spinWheel; }
  static ItemsEconomy& economy() { return *ItemsEconomy::instance; }
  static void lastOpeningHoursAgo(int hours) {
    Prefs::setString("dailySpinInMiliSecondsToStore",
                     std::to_string(wallClock().localMillisSinceYearOne() - hours * kHour));
  }
  // A menu start a day after the last opening, on this day of the bonus.
  void openOnDay(int day) {
    returningPlayer();
    Prefs::setInt("CurrentDay", day);
    lastOpeningHoursAgo(25);
    loadMenu();
    skipSplash();
    ASSERT_TRUE(isShown("DailyBonusPanel"));
  }
  bool interactable(const std::string& name) const { return object(name)->getComponent<Button>()->interactable(); }
  static size_t reminders() {
    size_t n = 0;
    for (const std::string& call : Services::recordedNotifications()->calls) n += call.rfind("schedule 86400", 0) == 0;
    return n;
  }
};

// A first run: the consent start-up opens the bonus on day 1, which counts as the level-3 bonus
// done and marks the wheel's first offer used without opening the wheel; then level 1 starts.
TEST_F(DailyBonusTest, TheFirstRunOpensDayOneWithoutTheWheel) {
  loadMenu();
  skipSplash();
  tapOnScreen("Language0");
  step();
  tapOnScreen("AcceptButton");
  EXPECT_EQ(bonus().openings, 1);
  EXPECT_EQ(SpinWheel::spinWheel->openings, 0);
  EXPECT_FALSE(isShown("SpinWheelDialogue"));
  EXPECT_TRUE(isShown("DailyBonusDialogue"));
  EXPECT_EQ(label("DailyBonusReward"), "300 Coins");
  EXPECT_EQ(object("DailyBonusDay1")->getComponent<Image>()->sprite(), "dayTileReached");
  EXPECT_EQ(object("DailyBonusDay2")->getComponent<Image>()->sprite(), "dayTileLocked");
  EXPECT_EQ(Prefs::getInt("CurrentDay"), 1);
  EXPECT_EQ(Prefs::getInt("IsRewardAvailable"), 1);
  EXPECT_EQ(Prefs::getInt("isThirdLevelBounusDone"), 1);
  EXPECT_EQ(Prefs::getInt("isDailySpinForFirstTime"), 1);
  EXPECT_EQ(reminders(), 1u);
}

// The bonus fills its prize text before the stored language is loaded; it still shows translated.
TEST_F(DailyBonusTest, ThePrizeTextIsInTheStoredLanguage) {
  returningPlayer();
  Prefs::setString("isSelectedSelected", "localizedText_korean.json");
  Prefs::setInt("CurrentDay", 3);
  lastOpeningHoursAgo(25);
  loadMenu();
  skipSplash();
  ASSERT_TRUE(isShown("DailyBonusPanel"));
  EXPECT_EQ(label("DailyBonusReward"), "20 보석");
}

// Day 3 pays 20 gems, moves on to day 4 and previews it a second later.
TEST_F(DailyBonusTest, AClaimPaysTheDayAndPreviewsTheNextOne) {
  openOnDay(3);
  EXPECT_EQ(label("DailyBonusReward"), "20 Gems");
  EXPECT_TRUE(isShown("DailyBonusBubble0"));  // the greeting, a second after the refresh
  const int32_t gems = economy().SET_GET_TOTAL_GEMS_OF_GAME();
  tapOnScreen("DailyBonusClaim");
  EXPECT_EQ(economy().SET_GET_TOTAL_GEMS_OF_GAME(), gems + 20);
  EXPECT_EQ(Prefs::getInt("CurrentDay"), 4);
  EXPECT_FALSE(interactable("DailyBonusClaim"));
  EXPECT_FALSE(interactable("DailyBonusDouble"));
  EXPECT_TRUE(isShown("DailyBonusChef1"));
  EXPECT_FALSE(isShown("DailyBonusChef0"));
  stepSeconds(0.9);
  EXPECT_EQ(label("DailyBonusReward"), "20 Gems");
  stepSeconds(0.2);
  EXPECT_EQ(label("DailyBonusReward"), "1 No Burn");
  EXPECT_TRUE(isShown("DailyBonusBubble2"));
  EXPECT_FALSE(isShown("DailyBonusBubble0"));
}

// The doubled claim goes through a rewarded video: day 1 pays 600 coins once the video ends, and
// a video that was not watched to the end pays nothing.
TEST_F(DailyBonusTest, TheDoubledClaimPaysTwiceTheDayAfterTheVideo) {
  openOnDay(1);
  const int32_t coins = economy().SET_GET_TOTAL_COINS_OF_GAME();
  tapOnScreen("DailyBonusDouble");
  Services::recordedAds()->endRewardedVideo(kRewardedPlacement, false);
  step();
  EXPECT_EQ(economy().SET_GET_TOTAL_COINS_OF_GAME(), coins);
  tapOnScreen("DailyBonusDouble");
  Services::recordedAds()->endRewardedVideo(kRewardedPlacement, true);
  step();
  EXPECT_EQ(economy().SET_GET_TOTAL_COINS_OF_GAME(), coins + 600);
  EXPECT_EQ(Prefs::getInt("CurrentDay"), 2);
  EXPECT_EQ(Prefs::getInt("IsRewardAvailable"), 0);
}

// Day 7 pays 500 coins and stays day 7: a second tap pays nothing, and the next day offers it again.
TEST_F(DailyBonusTest, DaySevenIsOfferedAgainEachLaterDay) {
  openOnDay(7);
  const int32_t coins = economy().SET_GET_TOTAL_COINS_OF_GAME();
  tapOnScreen("DailyBonusClaim");
  tapOnScreen("DailyBonusClaim");
  bonus().giveReward();  // even past the disabled button
  EXPECT_EQ(economy().SET_GET_TOTAL_COINS_OF_GAME(), coins + 500);
  EXPECT_EQ(Prefs::getInt("CurrentDay"), 7);

  wallClock().advance(12 * kHour);
  loadMenu();
  EXPECT_EQ(bonus().openings, 0);
  wallClock().advance(12 * kHour);
  loadMenu();
  skipSplash();
  EXPECT_EQ(bonus().openings, 1);
  EXPECT_EQ(label("DailyBonusReward"), "500 Coins");
  tapOnScreen("DailyBonusClaim");
  EXPECT_EQ(economy().SET_GET_TOTAL_COINS_OF_GAME(), coins + 1000);
}

// The wheel opened 2 hours ago: the bonus stays closed and schedules nothing; its close button
// closes an open bonus and leaves its reward for the next opening.
TEST_F(DailyBonusTest, TheWheelOpenedTwoHoursAgoKeepsTheBonusClosed) {
  returningPlayer();
  Prefs::setInt("isDailySpinForFirstTime", 1);
  lastOpeningHoursAgo(2);
  loadMenu();
  EXPECT_EQ(bonus().openings, 0);
  EXPECT_EQ(reminders(), 0u);

  wallClock().advance(22 * kHour);
  loadMenu();
  skipSplash();
  EXPECT_EQ(bonus().openings, 1);
  EXPECT_EQ(reminders(), 1u);
  tapOnScreen("DailyBonusClose");
  stepSeconds(0.7);
  EXPECT_FALSE(isShown("DailyBonusDialogue"));
  EXPECT_EQ(Prefs::getInt("IsRewardAvailable"), 1);
}

}  // namespace
}  // namespace zestoria::test
