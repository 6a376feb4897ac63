// The scripted player's own checks: it wins a job that its bubbles teach, and a job it stops serving
// halfway is lost, with the offer of more customers declined.
#include <gtest/gtest.h>

#include "level/LevelHarness.h"
#include "level/ScriptedPlayer.h"

namespace zestoria::test {
namespace {

class ScriptedPlayerTest : public LevelTest {};

// Level 1's first job on a fresh installation: each taught object takes taps only with its bubble.
TEST_F(ScriptedPlayerTest, WinsTheFirstJobByFollowingItsBubbles) {
  playShipped(1, 0, "IndianTables");
  ScriptedPlayer player(*this);
  const ScriptedPlayer::Result r = player.play();
  EXPECT_TRUE(r.won) << r.stuck;
  EXPECT_EQ(static_cast<size_t>(r.served), customersSent());
}

// Served halfway and then left alone: the customers run out of patience, the coins stay short, the
// offer of more customers is declined and the job is failed.
TEST_F(ScriptedPlayerTest, AJobLeftHalfwayIsLost) {
  playShipped(2, 0, "IndianTables");
  const int customers = gm().totalCustomersOfLevel;
  ScriptedPlayer player(*this);
  const ScriptedPlayer::Result r = player.play(600, customers / 2);
  EXPECT_FALSE(r.won);
  EXPECT_EQ(r.served, customers / 2);
  EXPECT_FALSE(r.failures.empty()) << r.stuck;
  seconds(1);
  EXPECT_TRUE(isShown("LevelFailDialogue"));
}

}  // namespace
}  // namespace zestoria::test
