// The level-failed dialog: its reasons, the energy a campaign level costs, the served count a buffet
// table keeps as its best, and the progress it shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/CustomerManager.h"
#include "level/LevelHarness.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace zestoria::test {
namespace {

class GameCompleteFailTest : public LevelTest {
 protected:
  GameCompleteFailTest() { storeInt(GameConstants::totalEnergy, 5); }

  int32_t energy() const { return ItemsEconomy::instance->SET_GET_TOTAL_ENERGY_OF_GAME(); }
  std::string label(const std::string& name) const { return componentOf<Text>(name)->text(); }
  bool hasEvent(const std::string& name) const {
    const auto events = designEvents();
    return std::find(events.begin(), events.end(), name) != events.end();
  }
};

// Reasons 0 to 2 show their panel, 3 none; a campaign level costs one energy whatever the reason.
TEST_F(GameCompleteFailTest, EachReasonShowsItsPanelAndCostsOneEnergy) {
  for (int reason = 0; reason <= 3; ++reason) {
    SCOPED_TRACE("reason " + std::to_string(reason));
    LevelRecord record;
    record.level = 12;
    record.subLevel = 1;
    play(record);
    const int32_t before = energy();
    levelEnd().levelFailed(reason);
    EXPECT_EQ(energy(), before - 1);
    EXPECT_TRUE(hasEvent("level_failed_12_1"));
    for (int panel = 0; panel < 3; ++panel)
      EXPECT_EQ(isShown("FailReason" + std::to_string(panel)), panel == reason) << panel;
    EXPECT_TRUE(isShown("LevelFailDialogue"));
    EXPECT_EQ(label("LevelFailLevelText"), "12 - 2");
  }
}

// A second failure in the same scene (a buffet rule and the side-target wait both firing) opens
// nothing and costs nothing more.
TEST_F(GameCompleteFailTest, ASecondFailureIsIgnored) {
  play(LevelRecord{});
  levelEnd().levelFailed(3);
  levelEnd().levelFailed(1);
  EXPECT_EQ(energy(), 4);
  EXPECT_EQ(failures(), std::vector<int>{3});
  EXPECT_FALSE(isShown("FailReason1"));
}

// A missed target shows the progress reached over the total of the level's main target, and the
// side-target icon only when the level has one.
TEST_F(GameCompleteFailTest, AMissedTargetShowsProgressOverTotal) {
  struct Case {
    int coins, dishes, thumbsUp, sideTarget;
    const char* icon;
    std::string progress, total;
  };
  const Case cases[] = {
      {100, 0, 0, 0, "iconCoins", "40", "/100"},
      {0, 8, 0, 2, "iconDishes", "3", "/8"},
      {0, 0, 6, 3, "iconThumbsUp", "2", "/6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon);
    LevelRecord record;
    record.coins = c.coins;
    record.dishes = c.dishes;
    record.thumbsUp = c.thumbsUp;
    record.sideTarget = c.sideTarget;
    play(record);
    gm().currentCoins = 40;
    gm().serveDishes = 3;
    gm().thumbsUp = 2;
    levelEnd().levelFailed(3);
    EXPECT_EQ(componentOf<Image>("FailTargetIcon")->sprite(), c.icon);
    EXPECT_EQ(label("FailTargetProgress"), c.progress);
    EXPECT_EQ(label("FailTargetTotal"), c.total);
    Image* side = componentOf<Image>("FailSideTargetIcon");
    EXPECT_EQ(side->enabled(), c.sideTarget != 0);
    if (c.sideTarget == 2) {
      EXPECT_EQ(side->sprite(), "iconNoBin");
    }
  }
}

// A buffet table costs no energy; it keeps the better of its best served count and this run's.
TEST_F(GameCompleteFailTest, ABuffetTableKeepsItsBestServedCount) {
  struct Case {
    int level;
    const std::string* key;
    int best, served, kept;
  };
  const Case cases[] = {
      {148, &GameConstants::customerServedTable3, 4, 9, 9},
      {148, &GameConstants::customerServedTable3, 12, 7, 12},  // a weaker run leaves the best
      {146, &GameConstants::customerServedTable1, 0, 3, 3},
      {150, &GameConstants::customerServedTable5, 5, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.key + " best " + std::to_string(c.best) + " served " + std::to_string(c.served));
    storeInt(*c.key, c.best);
    LevelRecord record;
    record.level = c.level;
    play(record);
    storeInt(CustomerManager::servedCustomersForEndless, c.served);
    const int32_t before = energy();
    levelEnd().levelFailed(0);
    EXPECT_EQ(storedInt(*c.key), c.kept);
    EXPECT_EQ(energy(), before);
    EXPECT_TRUE(isShown("FailReason0"));
    const int table = c.level - 145;
    EXPECT_TRUE(hasEvent("Endless_Finish_Table" + std::to_string(table)));
    EXPECT_TRUE(hasEvent("Endless_Finish_Table" + std::to_string(table) + "_CU_" + std::to_string(c.served)));
  }
}

// Once the player is on the way back to the menu, a late rule of the level opens no dialog again
// and spends no more energy.
TEST_F(GameCompleteFailTest, NothingFailsAgainOnTheWayOut) {
  play(LevelRecord{});
  levelEnd().levelFailed(3);
  seconds(2);
  tap("FailHomeButton");
  EXPECT_TRUE(isShown("Loading"));
  levelEnd().levelFailed(0);
  levelEnd().levelCompleted();
  EXPECT_EQ(energy(), 4);
  EXPECT_EQ(failures(), std::vector<int>{3});
  EXPECT_EQ(levelEnd().levelCompletedShown, 0);
}

}  // namespace
}  // namespace zestoria::test
