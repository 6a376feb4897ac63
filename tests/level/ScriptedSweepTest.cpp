// The scripted player over the shipped levels, each loaded from its record as its level button
// loads it, in the scene the map would load, with the kitchen steps a player holds by then (see
// ShopByThen.h): the first job and the key job of every level from 21 on, and one run of each
// buffet table until its first broken rule.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "level/LevelHarness.h"
#include "level/ScriptedPlayer.h"
#include "level/ShopByThen.h"
#include "menus/MainMenuUI.h"

namespace zestoria::test {
namespace {

constexpr int kKeyJob = 2;  // the sub-level that gives the level's key

struct Job {
  int level;
  int subLevel;
};
void PrintTo(const Job& j, std::ostream* os) { *os << "level " << j.level << " sub-level " << j.subLevel; }

class ScriptedSweepTest : public LevelTest, public ::testing::WithParamInterface<Job> {
 public:
  // The campaign's shop model, once per run, on a harness of its own.
  static void SetUpTestSuite() {
    struct Reader final : CampaignShopTest {
      void TestBody() override {}
      std::map<int, HeldSteps> read() { return shippedShopByThen(); }
    };
    shopByLevel_ = Reader().read();
  }
  static void TearDownTestSuite() { shopByLevel_.clear(); }

 protected:
  static inline std::map<int, HeldSteps> shopByLevel_;  // by level
};

TEST_P(ScriptedSweepTest, IsWon) {
  const Job job = GetParam();
  const auto shop = shopByLevel_.find(job.level);
  ASSERT_NE(shop, shopByLevel_.end()) << "no shop model for level " << job.level;
  const HeldSteps& held = shop->second;
  storeHeldSteps(engine, held);
  const std::string scene = MainMenuUI::sceneForLevel(job.level);
  playShipped(job.level, job.subLevel, scene);
  ScriptedPlayer player(*this);
  const ScriptedPlayer::Result r = player.play();
  std::string reasons;
  for (int f : r.failures) reasons += std::to_string(f) + " ";
  EXPECT_TRUE(r.won) << r.stuck << "; served " << r.served << ", failed reasons " << reasons << "at " << levelTime()
                     << " s; " << r.summary << "; " << held.inScene(scene).shortText();
}

// The sample: levels 21, 31, 41 ... (each band's first among them) and 22, 42, 62 ...
bool inSample(int level) { return level % 10 == 1 || level % 20 == 2; }

std::vector<Job> jobsFrom(int first, int last) {
  std::vector<Job> jobs;
  for (int level = first; level <= last; ++level)
    if (!kScriptedSample || inSample(level))
      for (int sub : {0, kKeyJob}) jobs.push_back({level, sub});
  return jobs;
}

std::string jobName(const ::testing::TestParamInfo<Job>& info) {
  return "Level" + std::to_string(info.param.level) + "Job" + std::to_string(info.param.subLevel + 1);
}

INSTANTIATE_TEST_SUITE_P(Levels21To145, ScriptedSweepTest, ::testing::ValuesIn(jobsFrom(21, 145)), jobName);

class ScriptedBuffetTest : public LevelTest, public ::testing::WithParamInterface<int> {};

// A player who keeps up serves on and on; this one tires after some dishes, so a rule breaks: an
// item it left burns, or a customer it left waiting turns angry.
TEST_P(ScriptedBuffetTest, RunsUntilItsFirstBrokenRule) {
  constexpr int kDishesBeforeTiring = 6;
  const int table = GetParam();
  playShipped(table, 0, MainMenuUI::sceneForLevel(table));
  ScriptedPlayer player(*this);
  const ScriptedPlayer::Result r = player.play(300, kDishesBeforeTiring);
  EXPECT_GT(r.served, 0) << r.stuck;
  EXPECT_LE(r.served, kDishesBeforeTiring);
  EXPECT_FALSE(r.won);
  ASSERT_EQ(r.failures.size(), 1u) << "no rule ended the table; " << r.stuck;
  EXPECT_TRUE(r.failures.front() == 0 || r.failures.front() == 2) << "ended by rule " << r.failures.front();
  seconds(1);
  EXPECT_TRUE(isShown("LevelFailDialogue"));
}

INSTANTIATE_TEST_SUITE_P(Tables, ScriptedBuffetTest, ::testing::Range(146, 151),
                         [](const auto& info) { return "Table" + std::to_string(info.param); });

}  // namespace
}  // namespace zestoria::test
