// Side targets: a rule event that matches the level's side target fails the level 4 s later.
#include <gtest/gtest.h>

#include "data/GameConstants.h"
#include "level/LevelHarness.h"

namespace zestoria::test {
namespace {

constexpr int kFramesPerSecond = 60;

class SideTargetTest : public LevelTest {
 protected:
  void playWithSideTarget(int sideTarget) {
    LevelRecord record;
    record.sideTarget = sideTarget;
    record.rows = LevelRecord::numberedRows(10);
    record.customerTime = 900;  // nobody runs out of patience
    play(record);
    seconds(24);
  }
};

// A binned plate on a level that forbids binning: every customer leaves at once, and 4 s later the
// level fails with reason 3 whatever the progress, the interface hidden and the boosts cleared.
TEST_F(SideTargetTest, TheMatchingEventFailsTheLevelFourSecondsLater) {
  storeInt(GameConstants::autoOfStoves, 1);
  playWithSideTarget(2);
  gm().getAndSetTargetesThing(1000, 1, false);
  gm().setSideTargetStatus(2);
  EXPECT_TRUE(gm().sideTargetStatus);
  EXPECT_TRUE(everyCustomerSentAway());
  frames(4 * kFramesPerSecond - 1);
  EXPECT_TRUE(failures().empty());
  EXPECT_TRUE(isShown("GamePlayUI"));
  frames(1);
  EXPECT_EQ(failures(), std::vector<int>{3});
  EXPECT_FALSE(isShown("GamePlayUI"));
  EXPECT_EQ(storedInt(GameConstants::autoOfStoves), 0);
}

// Events of another rule, and every event on a level without a side target, change nothing.
TEST_F(SideTargetTest, OtherEventsLeaveTheLevelRunning) {
  struct Case {
    int sideTarget, event;
  };
  for (Case c : {Case{1, 3}, Case{3, 2}, Case{0, 1}, Case{0, 3}}) {
    playWithSideTarget(c.sideTarget);
    gm().setSideTargetStatus(c.event);
    leave();
    seconds(5);
    EXPECT_FALSE(gm().sideTargetStatus) << c.sideTarget << " " << c.event;
    EXPECT_EQ(customersSent(), 5u) << c.sideTarget << " " << c.event;
    EXPECT_TRUE(failures().empty()) << c.sideTarget << " " << c.event;
  }
}

TEST_F(SideTargetTest, AnEventAfterTheLevelWasWonIsIgnored) {
  storeInt(GameConstants::dialogueCounter, 1);
  LevelRecord record;
  record.sideTarget = 1;
  record.rows = LevelRecord::numberedRows(4);
  play(record);
  seconds(24);
  gm().getAndSetTargetesThing(100, 1, false);
  for (int i = 0; i < 4; ++i) gm().sendNextCustomer();
  seconds(2);
  ASSERT_TRUE(won());
  gm().setSideTargetStatus(1);
  seconds(5);
  EXPECT_FALSE(gm().sideTargetStatus);
  EXPECT_TRUE(failures().empty());
}

// Regression: a later event of another rule cleared the broken side target, so leaving customers
// counted again and a failing level could reach the offer of more time. Once broken it stays so.
TEST_F(SideTargetTest, ABrokenSideTargetStaysBrokenForTheLevel) {
  playWithSideTarget(2);
  gm().setSideTargetStatus(2);
  gm().setSideTargetStatus(1);
  gm().setSideTargetStatus(3);
  EXPECT_TRUE(gm().sideTargetStatus);
  gm().sendNextCustomer();
  EXPECT_EQ(customersSent(), 4u);
  EXPECT_EQ(gm().customersInOut, 0);
  gm().doLevelFailOrShowWarningdialogue();  // what a level-end decision now would do
  EXPECT_FALSE(isShown("WarningDialogue"));
  seconds(4);
  EXPECT_EQ(failures(), std::vector<int>{3});
  EXPECT_TRUE(everyCustomerSentAway());
}

}  // namespace
}  // namespace zestoria::test
