// The level-complete dialog: what a won level stores for the map (once per level), the gems per
// sub-level, the slide-in and the count-up, and the three ways back to the menu.
#include <gtest/gtest.h>

#include <cmath>

#include "data/GameConstants.h"
#include "level/Combo.h"
#include "level/LevelHarness.h"
#include "platform/ParticleEffect.h"
#include "platform/Text.h"
#include "platform/Time.h"

namespace zestoria::test {
namespace {

class GameCompleteTest : public LevelTest {
 protected:
  GameCompleteTest() { storeInt("callRateDialogue", 1); }  // straight to the dialog, no rate dialog

  // Level 12 of the map, won with these level coins.
  void win(int subLevel, int keys, int coins) {
    LevelRecord record;
    record.level = 12;
    record.subLevel = subLevel;
    record.keys = keys;
    play(record);
    gm().currentCoins = coins;
    gm().levelCompleted();
  }
  std::string label(const std::string& name) const { return componentOf<Text>(name)->text(); }
  static float distance(GameObject* a, GameObject* b) {
    const Vec3 d = a->transform().position() - b->transform().position();
    return std::abs(d.x) + std::abs(d.y);
  }
};

// What the map reads: the next level open, the sub-level just won (counted from 1) and the key; and
// 2, 3 or 5 gems for sub-level 0, 1 or 2.
TEST_F(GameCompleteTest, AWonLevelStoresItsProgressAndGivesGemsBySubLevel) {
  struct Case {
    int subLevel, keys, gems;
  };
  for (const Case c : {Case{0, 0, 2}, Case{1, 1, 3}, Case{2, 0, 5}}) {
    SCOPED_TRACE("sub-level " + std::to_string(c.subLevel));
    storeInt(GameConstants::keyGot + "12", 7);  // a value of an earlier sub-level
    const int32_t gems = walletGems();
    win(c.subLevel, c.keys, 100);
    EXPECT_EQ(walletGems() - gems, c.gems);
    EXPECT_EQ(storedInt(GameConstants::levelNumber + "13"), 1);
    EXPECT_EQ(storedInt(GameConstants::levelNumber + GameConstants::subLevels + "12"), c.subLevel + 1);
    EXPECT_EQ(storedInt(GameConstants::keyGot + "12"), c.keys);
    EXPECT_EQ(label("LevelCompleteLevelText"), "12 - " + std::to_string(c.subLevel + 1));
    EXPECT_EQ(storedInt(GameConstants::levelNumber + "12"), 0);  // nothing else is opened
  }
}

// The dialog comes once per level however often the win is reported; the next start of the level
// re-arms it.
TEST_F(GameCompleteTest, TheWinIsStoredOncePerLevel) {
  const int32_t gems = walletGems();
  win(1, 0, 100);
  gm().levelCompleted();
  levelEnd().levelCompleted();
  EXPECT_EQ(walletGems() - gems, 3);
  EXPECT_EQ(levelEnd().levelCompletedShown, 1);
  seconds(10);
  EXPECT_EQ(walletGems() - gems, 3);

  win(1, 0, 100);  // the level played again
  EXPECT_EQ(walletGems() - gems, 6);
}

// The banner and the figure slide in; 3 s later the dialog opens and counts the coins from 1 to 39
// before the real amount, then shows the buttons, the gems, the key and the combo coins.
TEST_F(GameCompleteTest, TheDialogSlidesInAndCountsTheRewardsUp) {
  win(1, 1, 1234);
  componentOf<Combo>("ComboBar")->comboCoins = 25;
  EXPECT_TRUE(isShown("LevelAppriciation"));
  EXPECT_TRUE(isShown("GirlAnim"));
  EXPECT_FALSE(isShown("LevelCompleteDialogue"));
  seconds(2);
  EXPECT_LT(distance(object("LevelAppriciation"), object("LevelAppriciationEnd")), 0.01f);
  EXPECT_LT(distance(object("GirlAnim"), object("GirlEnd")), 0.01f);
  seconds(1);
  EXPECT_FALSE(isShown("LevelAppriciation"));
  ASSERT_TRUE(isShown("LevelCompleteDialogue"));
  EXPECT_FALSE(isShown("LevelCompleteButtons"));
  EXPECT_TRUE(componentOf<ParticleEffect>("StarsParticles0")->isPlaying());

  std::vector<std::string> shown;
  for (int frame = 0; frame < 6 * 60; ++frame) {
    const std::string now = label("TotalCoinsText");
    if (shown.empty() || shown.back() != now) shown.push_back(now);
    frames(1);
  }
  std::vector<std::string> expected = {"0"};  // the label as the scene holds it
  for (int n = 1; n <= 39; ++n) expected.push_back(std::to_string(n));
  expected.push_back("1234");
  EXPECT_EQ(shown, expected) << [&] {
    std::string all;
    for (const auto& x : shown) all += x + " ";
    return all;
  }();
  EXPECT_TRUE(isShown("LevelCompleteButtons"));
  EXPECT_EQ(label("GemsRewardText"), "3");
  EXPECT_EQ(label("KeyRewardText"), "1");
  EXPECT_EQ(label("ComboRewardText"), "+25");
  for (int row = 0; row < 4; ++row)
    EXPECT_NEAR(object("RewardRow" + std::to_string(row))->transform().localScale().x, 1.0f, 1e-4f) << row;
}

// Replay reopens the level's target screen on the map, home the main screen, next the map of levels;
// each shows the loading screen and plays on at full speed.
TEST_F(GameCompleteTest, TheButtonsStoreWhereTheMenuOpens) {
  struct Case {
    const char* button;
    int targetScreen, levelScreen;
  };
  for (const Case c : {Case{"ReplayButton", 1, 1}, Case{"HomeButton", 0, 0}, Case{"NextButton", 0, 1}}) {
    SCOPED_TRACE(c.button);
    storeInt(GameConstants::shouldTargetScreenOn, 0);
    storeInt(GameConstants::shouldLevelScreenActive, -1);
    win(1, 0, 100);
    seconds(10);
    Time::setTimeScale(0);
    tap(c.button);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(isShown("Loading"));
    EXPECT_EQ(storedInt(GameConstants::shouldTargetScreenOn), c.targetScreen);
    EXPECT_EQ(storedInt(GameConstants::shouldLevelScreenActive), c.levelScreen);
  }
}

// Replay also names the level and the sub-level being started again, counted from 0.
TEST_F(GameCompleteTest, ReplayNamesTheLevelToStartAgain) {
  win(2, 0, 100);
  seconds(10);
  tap("ReplayButton");
  EXPECT_EQ(storedInt(GameConstants::levelNumber), 12);
  EXPECT_EQ(storedInt(GameConstants::subLevels), 2);
}

}  // namespace
}  // namespace zestoria::test
