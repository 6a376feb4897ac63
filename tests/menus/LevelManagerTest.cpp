// The map controller at a menu load: the prize wheel's milestones and the daily bonus that shares
// its 24 hours, the level-3 bonus offer, the decorations by star total, the reopened target screen,
// the drum while scrolling, and the loading shortcut.
#include <gtest/gtest.h>

#include <string>

#include "data/ItemsEconomy.h"
#include "menus/Level.h"
#include "menus/MenuHarness.h"
#include "platform/Image.h"
#include "platform/RecordingAudioService.h"
#include "platform/ScrollRect.h"
#include "rewards/NuDailyBonus.h"
#include "rewards/SpinWheel.h"

namespace zestoria::test {
namespace {

constexpr int64_t kHour = 3'600'000;

class LevelManagerTest : public MenuTest {
 protected:
  LevelManagerTest() {
    returningPlayer();
    // The buffet tables' first stars are counted already, so the star total is what a test stores.
    for (int n = 146; n <= 149; ++n) Prefs::setInt("GotoStarOfLevelisAdded Of" + std::to_string(n) + "1", 1);
  }
  static void open(int level) { Prefs::setInt("LevelNumber" + std::to_string(level), 1); }
  static int wheelOpenings() { return SpinWheel::spinWheel ? SpinWheel::spinWheel->openings : -1; }
  static int bonusOpenings() { return NuDailyBonus::spinWheel ? NuDailyBonus::spinWheel->openings : -1; }
  static void lastOpeningHoursAgo(int hours) {
    Prefs::setString("dailySpinInMiliSecondsToStore",
                     std::to_string(wallClock().localMillisSinceYearOne() - hours * kHour));
  }
};

// One milestone per start-up, the lowest open one not yet used; 140 is the last.
TEST_F(LevelManagerTest, EachStartUpUsesTheFirstOpenMilestone) {
  open(7);
  open(14);
  loadMenu();
  EXPECT_EQ(Prefs::getInt("LevelNumberDailyBonus7"), 1);
  EXPECT_EQ(Prefs::getInt("LevelNumberDailyBonus14"), 0);
  EXPECT_TRUE(isShown("SpinWheelOffer"));
  loadMenu();
  EXPECT_EQ(Prefs::getInt("LevelNumberDailyBonus14"), 1);
  loadMenu();  // nothing left

  for (int n = 21; n < 140; n += 7) Prefs::setInt("LevelNumberDailyBonus" + std::to_string(n), 1);
  open(140);
  open(147);  // a buffet table, not a milestone
  loadMenu();
  EXPECT_EQ(Prefs::getInt("LevelNumberDailyBonus140"), 1);
  EXPECT_EQ(Prefs::getInt("LevelNumberDailyBonus147"), 0);
}

// Milestone 7 reached on a day the bonus is due: the map starts first, so the wheel opens and the
// bonus, which shares its time stamp, stays closed at this load and for the next 24 hours.
TEST_F(LevelManagerTest, TheWheelOpensFirstAndTheBonusWaitsItsDay) {
  Prefs::setInt("isDailySpinForFirstTime", 1);
  lastOpeningHoursAgo(30);
  open(7);
  loadMenu();
  EXPECT_EQ(wheelOpenings(), 1);
  EXPECT_EQ(bonusOpenings(), 0);
  for (int hours : {1, 12, 23}) {
    SCOPED_TRACE(hours);
    wallClock().advance(hours == 1 ? kHour : 11 * kHour);
    loadMenu();
    EXPECT_EQ(bonusOpenings(), 0);
  }
  wallClock().advance(2 * kHour);
  loadMenu();
  EXPECT_EQ(bonusOpenings(), 1);
}

// Looking at level 3's target screen makes the next start-up offer the bonus once, even within the
// day; later start-ups do not offer it again.
TEST_F(LevelManagerTest, TheLevelThreeBonusIsOfferedOnce) {
  Prefs::setInt("LevelNumForSpin", 3);
  loadMenu();
  EXPECT_EQ(Prefs::getInt("DefaultSPinDoneX"), 1);
  EXPECT_EQ(bonusOpenings(), 1);
  loadMenu();
  EXPECT_EQ(bonusOpenings(), 0);
}

TEST_F(LevelManagerTest, TheDecorationsFollowTheStarTotal) {
  struct Case {
    int stars;
    bool scalingDone;
    bool shown[5];  // Image1 to Image5, a second after the start-up
  };
  const Case cases[] = {
      {21, false, {true, false, true, false, true}},  {22, false, {false, true, true, false, true}},
      {22, true, {false, true, true, false, true}},   {99, true, {false, true, true, false, true}},
      {100, true, {false, true, false, true, true}},  {200, true, {false, true, false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stars) + (c.scalingDone ? " again" : " first"));
    Prefs::setInt("StarValueOfResturent", c.stars);
    if (c.scalingDone)
      Prefs::setInt("isScalingDone", 1);
    else
      Prefs::deleteKey("isScalingDone");
    loadMenu();
    if (c.stars == 22) {
      GameObject* second = object("Image2");
      // The first time the second building appears a second later; then at once, at half size.
      EXPECT_EQ(second->activeSelf(), c.scalingDone);
      if (c.scalingDone) {
        EXPECT_EQ(second->transform().localScale(), (Vec3{0.5f, 0.5f, 1}));
      }
    }
    stepSeconds(1.1);
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(object("Image" + std::to_string(i + 1))->activeSelf(), c.shown[i]) << "Image" << i + 1;
  }
}

// The replay's flag reopens the target screen once there is energy to play; with none it waits.
TEST_F(LevelManagerTest, TheReplayReopensTheTargetScreenOnlyWithEnergy) {
  Prefs::setInt("firstTimeGiveAssets", 1);  // no first-run grant: energy 0
  Prefs::setInt("shouldTargetScreenOn", 1);
  loadMenu();
  EXPECT_FALSE(isShown("TargetScreen"));
  EXPECT_EQ(Prefs::getInt("shouldTargetScreenOn"), 1);

  ItemsEconomy::instance->initializeData(12, 2);
  ItemsEconomy::instance->SET_GET_TOTAL_ENERGY_OF_GAME(3);
  loadMenu();
  skipSplash();
  EXPECT_TRUE(isShown("TargetScreen"));
  EXPECT_EQ(Prefs::getInt("shouldTargetScreenOn"), 0);
  EXPECT_EQ(label("TargetLevelText"), "12 - 2");
}

// The drum starts once the current world is scrolled to 0.023, keeps on to 0.1 and past it up to
// 0.11, where it stops.
TEST_F(LevelManagerTest, TheDrumPlaysInItsBandWithAGapAtTheEdges) {
  loadMenu();
  ScrollRect* view = object("World0")->getComponent<ScrollRect>();
  auto scrollTo = [&](float v) {
    view->setVerticalNormalizedPosition(v);
    step();
  };
  stepSeconds(1.1);  // past the refresh's own scrolling
  scrollTo(0);
  EXPECT_FALSE(map().isSoundRunning);
  const size_t before = Services::recordedAudio()->effectsPlayed;
  scrollTo(0.05f);
  EXPECT_TRUE(map().isSoundRunning);
  scrollTo(0.06f);
  EXPECT_EQ(Services::recordedAudio()->effectsPlayed, before + 1);  // started once
  scrollTo(0.105f);
  EXPECT_TRUE(map().isSoundRunning);
  scrollTo(0.11f);
  EXPECT_FALSE(map().isSoundRunning);
}

// The loading shortcut opens the next level and refreshes the map once per controller.
TEST_F(LevelManagerTest, TheLoadingShortcutActsOnce) {
  loadMenu();
  map().LoadingScreen(5);
  EXPECT_EQ(Prefs::getInt("LevelNumber6"), 1);
  map().LoadingScreen(9);
  EXPECT_EQ(Prefs::getInt("LevelNumber10"), 0);
}

// A fresh map: level 1 open and next to play, level 2 locked.
TEST_F(LevelManagerTest, AFreshMapShowsLevelOneOpen) {
  loadMenu();
  EXPECT_EQ(object("Level1")->getComponent<Image>()->sprite(), "levelOpen");
  EXPECT_EQ(object("Level2")->getComponent<Image>()->sprite(), "levelLocked");
  EXPECT_EQ(object("Level1")->getComponent<Level>()->subLevelNumbers, 1);
}

}  // namespace
}  // namespace zestoria::test
