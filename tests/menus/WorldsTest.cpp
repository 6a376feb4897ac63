// The map's five restaurants: the world buttons, the scroll to a world, its popup and the walk that
// starts the world's next level.
#include <gtest/gtest.h>

#include <string>

#include "data/ItemsEconomy.h"
#include "menus/MenuHarness.h"
#include "platform/ScrollRect.h"

namespace zestoria::test {
namespace {

class WorldsTest : public MenuTest {
 protected:
  // Levels 1 to last opened; every level below last finished at its first job.
  static void openUpTo(int last) {
    for (int n = 1; n <= last; ++n) {
      Prefs::setInt("LevelNumber" + std::to_string(n), 1);
      if (n % 7 == 0) Prefs::setInt("LevelNumberDailyBonus" + std::to_string(n), 1);  // wheel offered already
    }
  }
  static void subLevelDone(int level, int jobs) {
    Prefs::setInt("LevelNumberSubLevelsOfResturent" + std::to_string(level), jobs);
  }
  void onTheMap(int energy = 5) {
    returningPlayer();
    Prefs::setInt("firstTimeGiveAssets", 1);
    Prefs::setInt(GameConstants::totalEnergy, energy);
    loadMenu();
    skipSplash();
  }
  // Through the world buttons, as a player picks a world; then past the scroll and the popup.
  void pickWorld(int world) {
    tapOnScreen("WorldsButton");
    stepSeconds(1.5);
    ASSERT_TRUE(isShown("MapScrollButtonsPopup"));
    tapOnScreen("WorldButton" + std::to_string(world));
    stepSeconds(2);
  }
  int started() const { return map().targetScreensShown - shownBefore_; }
  void countFromHere() { shownBefore_ = map().targetScreensShown; }
  static int lastStarted() { return ItemsEconomy::instance->levelNumber; }

 private:
  int shownBefore_ = 0;
};

TEST_F(WorldsTest, TheFirstWorldStartsItsFirstUnfinishedLevelOnly) {
  openUpTo(6);
  onTheMap();
  countFromHere();
  pickWorld(1);
  EXPECT_EQ(started(), 1);
  EXPECT_EQ(lastStarted(), 6);
  EXPECT_TRUE(isShown("TargetScreen"));
  EXPECT_FALSE(isShown("MapScrollButtonsPopup"));
  EXPECT_FALSE(isShown("WorldButtonsLayer"));
}

TEST_F(WorldsTest, AWorldShortOfStarsSaysHowManyAndStartsNothing) {
  openUpTo(21);
  onTheMap();
  Prefs::setInt("StarValueOfResturent", 21);
  countFromHere();
  pickWorld(2);
  EXPECT_TRUE(isShown("UnlockedLevelPopup"));
  EXPECT_TRUE(isShown("WorldPicture2"));
  EXPECT_FALSE(isShown("WorldPicture1"));
  EXPECT_EQ(label("StarsText"), "21/22");
  EXPECT_EQ(label("StarsInText"), "22");
  EXPECT_EQ(started(), 0);

  tapOnScreen("UnlockedLevelClose");
  step(2);
  EXPECT_FALSE(isShown("UnlockedLevelLayer"));

  Prefs::setInt("StarValueOfResturent", 22);
  pickWorld(2);
  EXPECT_EQ(label("StarsText"), "22");
  EXPECT_EQ(started(), 1);
  EXPECT_EQ(lastStarted(), 21);  // the search begins at the world's first level
}

// With the world's last level open and the controller's level not past its third job, every level
// with a job left starts in turn; the done ones are passed over without a dialog.
TEST_F(WorldsTest, AFinishedWorldStartsEachLevelWithAJobLeft) {
  openUpTo(21);
  subLevelDone(3, 3);
  subLevelDone(7, 3);
  onTheMap();
  countFromHere();
  pickWorld(1);
  EXPECT_EQ(started(), 18);
  EXPECT_EQ(lastStarted(), 20);
  EXPECT_TRUE(isShown("TargetScreen"));
  EXPECT_FALSE(isShown("NoJobDialogue"));
}

TEST_F(WorldsTest, PastTheThirdJobOnlyTheFirstUnfinishedLevelStarts) {
  openUpTo(20);
  onTheMap();
  map().levelNumber = 5;
  subLevelDone(5, 4);
  countFromHere();
  pickWorld(1);
  EXPECT_EQ(started(), 1);
  EXPECT_EQ(lastStarted(), 20);
}

TEST_F(WorldsTest, WithoutEnergyTheWalkStartsAndShowsNothing) {
  openUpTo(6);
  onTheMap(0);
  countFromHere();
  pickWorld(1);
  EXPECT_EQ(started(), 0);
  EXPECT_FALSE(isShown("InformationDialogue"));
}

TEST_F(WorldsTest, TheFifthWorldIsOnlyRecorded) {
  openUpTo(6);
  onTheMap();
  countFromHere();
  pickWorld(5);
  EXPECT_EQ(map().levelSelectedIndex, 5);
  EXPECT_FALSE(isShown("UnlockedLevelLayer"));
  EXPECT_EQ(started(), 0);

  map().ShowUnlockResturentPopupMachineUnderConstruction(5);
  EXPECT_TRUE(object("WorldPicture5")->activeSelf());
  EXPECT_FALSE(object("WorldPicture1")->activeSelf());
  EXPECT_EQ(started(), 0);
}

// The map opens on the world of the level to play next, whose button a player can tap: the open
// buffet tables, which stand in no world, do not turn it back to the first.
struct NextLevel {
  int finished, view;
};
class WorldsMapTest : public WorldsTest, public ::testing::WithParamInterface<NextLevel> {};

TEST_P(WorldsMapTest, TheMapOpensOnTheWorldOfTheNextLevel) {
  const NextLevel& c = GetParam();
  openUpTo(c.finished + 1);
  for (int n = 1; n <= c.finished; ++n) subLevelDone(n, 4);
  Prefs::setInt("StarValueOfResturent", 3 * c.finished);
  onTheMap();
  EXPECT_EQ(map().worldNumber, c.view);
  const std::string next = "Level" + std::to_string(c.finished + 1);
  ASSERT_TRUE(isShown(next));
  countFromHere();
  tapOnScreen(next);
  stepSeconds(1);
  EXPECT_EQ(started(), 1);
  EXPECT_EQ(lastStarted(), c.finished + 1);
}

INSTANTIATE_TEST_SUITE_P(Progress, WorldsMapTest,
                         ::testing::Values(NextLevel{5, 0}, NextLevel{20, 1}, NextLevel{60, 3}, NextLevel{100, 4}),
                         [](const auto& info) { return "Finished" + std::to_string(info.param.finished); });

// The scroll adds 0.01 in single precision until it passes the world's end point; its last value
// is the first such sum past it.
TEST_F(WorldsTest, TheScrollStopsAtTheFirstSumPastTheEndPoint) {
  struct Case {
    int world;
    float endPoint;
    float about;
  };
  const Case cases[] = {{1, 0.0f, 0.01f}, {2, 0.1f, 0.11f}, {3, 0.3f, 0.31f}, {4, 0.67f, 0.68f}};
  onTheMap();
  Prefs::setInt("StarValueOfResturent", 0);
  for (const Case& c : cases) {
    map().ShowScrollPointFoodFactory(c.world);
    stepSeconds(2.5);
    map().UnlockedLevelPopupCrossClicked();
    step(2);
    float expected = 0;
    while (expected <= c.endPoint) expected += 0.01f;
    const auto& bar = map().scrollValueBar[static_cast<size_t>(map().worldNumber)];
    // The bar keeps its position as a content offset, which rounds the last bits.
    EXPECT_NEAR(bar->verticalNormalizedPosition(), expected, 1e-5f) << c.world;
    EXPECT_NEAR(expected, c.about, 0.001f) << c.world;
    EXPECT_FLOAT_EQ(map().endPointScroll, c.endPoint) << c.world;
    EXPECT_EQ(map().levelSelectedIndex, c.world);
  }
}

}  // namespace
}  // namespace zestoria::test
