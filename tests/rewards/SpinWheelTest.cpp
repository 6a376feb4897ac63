// The prize wheel on the map: when an offer opens it (the 24 hours it shares with the daily bonus),
// the spin with its scripted time, sector and curve, and the claim that pays the prize once.
#include <gtest/gtest.h>

#include <string>

#include "data/ItemsEconomy.h"
#include "menus/MenuHarness.h"
#include "platform/Ease.h"
#include "platform/Image.h"
#include "platform/ScriptedRandomSource.h"
#include "rewards/NuDailyBonus.h"
#include "rewards/SpinWheel.h"

namespace zestoria::test {
namespace {

constexpr int64_t kHour = 3'600'000;

class SpinWheelTest : public MenuTest {
 protected:
  SpinWheelTest() { returningPlayer(); }

  SpinWheel& wheel() const { return *SpinWheel::spinWheel; }
  float rotation() const { return object("SpinWheelPicture")->transform().localEulerAngles().z; }
  static int32_t doubleCoinsBoosts() { return ItemsEconomy::instance->SET_GET_TOTAL_BOOST_DOUBLE_COINS(); }
  static void lastOpeningHoursAgo(int hours) {
    Prefs::setString("dailySpinInMiliSecondsToStore",
                     std::to_string(wallClock().localMillisSinceYearOne() - hours * kHour));
  }
  // Milestone 7 reached a day after the last opening: the map's start-up opens the wheel.
  void openWheelFromTheMap() {
    Prefs::setInt("isDailySpinForFirstTime", 1);
    lastOpeningHoursAgo(30);
    Prefs::setInt("LevelNumber7", 1);
    loadMenu();
    skipSplash();
    ASSERT_TRUE(isShown("SpinWheelPanel"));
  }
  // The spin's draws: its time in seconds, the sector, then the curve.
  static void script(int seconds, int sector, int curve) {
    Services::scriptedRandom()->pushInt(seconds);
    Services::scriptedRandom()->pushInt(sector);
    Services::scriptedRandom()->pushInt(curve);
  }
};

// Eight sectors are 45 degrees each; a 7 s spin that stops on sector 3 turns the wheel by seven
// whole turns and 135 degrees along the curve it picked, and the claim pays one double-coins boost.
TEST_F(SpinWheelTest, ASpinFollowsItsCurveRestsOnItsSectorAndPaysItsPrize) {
  openWheelFromTheMap();
  EXPECT_EQ(wheel().anglePerItem, 45);
  script(7, 3, 1);
  tapOnScreen("SpinButton");
  const float maxAngle = 7 * 360 + 135;
  ASSERT_TRUE(wheel().spinning);
  stepSeconds(3.5);
  const Ease curve = wheel().animationCurves.at(1);
  EXPECT_NEAR(rotation(), maxAngle * evaluateEase(curve, 3.5f / 7), 10.0f);
  stepSeconds(3.6);
  EXPECT_TRUE(wheel().isSpinStopped);
  EXPECT_EQ(rotation(), maxAngle);
  EXPECT_EQ(object("SpinWheelClaimImage")->getComponent<Image>()->sprite(), wheel().reward.at(3));
  EXPECT_FALSE(isShown("SpinWheelClaimDialogue"));
  stepSeconds(1.0);
  EXPECT_TRUE(isShown("SpinWheelClaimDialogue"));
  stepSeconds(0.6);

  const int32_t before = doubleCoinsBoosts();
  tapOnScreen("SpinWheelClaimButton");
  EXPECT_EQ(doubleCoinsBoosts(), before + 1);
  EXPECT_FALSE(wheel().spinning);
  stepSeconds(1.3);  // the claim dialog closes, then the wheel
  EXPECT_FALSE(isShown("SpinWheelDialogue"));
}

// The claim dialog takes 0.6 s to close; a second tap meanwhile pays nothing more, and neither does
// a spin tapped while the wheel closes.
TEST_F(SpinWheelTest, ASpinPaysItsPrizeOnce) {
  openWheelFromTheMap();
  script(6, 0, 0);
  tapOnScreen("SpinButton");
  stepSeconds(7.7);
  const int32_t coins = ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME();
  tapOnScreen("SpinWheelClaimButton");
  stepSeconds(0.2);
  tapOnScreen("SpinWheelClaimButton");
  EXPECT_EQ(ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME(), coins + 300);
  stepSeconds(0.6);  // the claim dialog is gone, the wheel is closing
  script(6, 6, 0);
  tapOnScreen("SpinButton");
  stepSeconds(8);
  EXPECT_EQ(ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME(), coins + 300);
  EXPECT_FALSE(isShown("SpinWheelDialogue"));
}

// A tap during a spin draws nothing and changes nothing.
TEST_F(SpinWheelTest, ASecondSpinTapDuringASpinDoesNothing) {
  openWheelFromTheMap();
  script(8, 5, 0);
  tapOnScreen("SpinButton");
  stepSeconds(2);
  const size_t draws = Services::scriptedRandom()->calls.size();
  script(6, 1, 0);
  tapOnScreen("SpinButton");
  EXPECT_EQ(Services::scriptedRandom()->calls.size(), draws);
  EXPECT_EQ(wheel().randomTime, 8);
  EXPECT_EQ(wheel().itemNumber, 5);
  stepSeconds(6.1);
  EXPECT_EQ(rotation(), 8 * 360 + 5 * 45);
}

// The offer opens the wheel on its first offer ever, or once 24 hours have passed since the wheel
// or the bonus opened; a stored time that is no number counts as never.
TEST_F(SpinWheelTest, TheOfferOpensOnTheFirstOfferOrAfterADay) {
  loadMenu();  // the bonus was seen today: nothing opens at this load
  struct Case {
    const char* name;
    int firstOfferDone;
    std::string stamp;
    int openings;
  };
  const int64_t now = wallClock().localMillisSinceYearOne();
  const Case cases[] = {
      {"opened 2 h ago", 1, std::to_string(now - 2 * kHour), 0},
      {"opened 23 h 59 min ago", 1, std::to_string(now - 24 * kHour + 60'000), 0},
      {"opened 24 h ago", 1, std::to_string(now - 24 * kHour), 1},
      {"never opened", 1, "0", 1},
      {"a broken time", 1, "yesterday", 1},
      {"first offer, opened just now", 0, std::to_string(now), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prefs::setInt("isDailySpinForFirstTime", c.firstOfferDone);
    Prefs::setString("dailySpinInMiliSecondsToStore", c.stamp);
    const int before = wheel().openings;
    wheel().initializeSpin();
    EXPECT_EQ(wheel().openings - before, c.openings);
    EXPECT_EQ(Prefs::getInt("isDailySpinForFirstTime"), 1);
    if (c.openings > 0) {
      EXPECT_EQ(Prefs::getString("dailySpinInMiliSecondsToStore", ""), std::to_string(now));
    }
  }

  // The bonus opening 2 h ago holds the wheel back just the same.
  Prefs::setInt("IsRewardAvailable", 0);
  wallClock().advance(-2 * kHour);
  NuDailyBonus::spinWheel->schedualSpin();
  wallClock().advance(2 * kHour);
  const int before = wheel().openings;
  wheel().initializeSpin();
  EXPECT_EQ(wheel().openings, before);
}

}  // namespace
}  // namespace zestoria::test
