// From a level back to the map: the level-end dialog's buttons load "Main Menu" in the background,
// and the new scene's map controller shows the progress the dialog stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "menus/Level.h"
#include "menus/LevelManager.h"
#include "menus/MenuAndLevelFixture.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "rewards/GenerateGifts.h"

namespace zestoria::test {
namespace {

class ReturnToMapTest : public MenuAndLevelTest {
 protected:
  ReturnToMapTest() {
    // The buffet tables' first stars are counted already, so the star total is the campaign's.
    for (int n = 146; n <= 149; ++n) storeInt("GotoStarOfLevelisAdded Of" + std::to_string(n) + "1", 1);
  }
  static int stars() { return storedInt("StarValueOfResturent"); }
  std::vector<bool> starsShown(int level) const {
    std::vector<bool> shown;
    for (int s = 0; s < 3; ++s)
      shown.push_back(object(str("Level", level, "Star", s))->getComponent<Image>()->enabled());
    return shown;
  }
  void winAndLeaveBy(const LevelRecord& record, const std::string& button) {
    play(record);
    gm().levelCompleted();
    seconds(10);
    tap(button);
    frames(12);
  }
};

TEST_F(ReturnToMapTest, NextLeadsToTheMapWithTheNextLevelOpen) {
  LevelRecord record;
  record.level = 5;
  record.subLevel = 0;
  for (int n = 1; n <= 5; ++n) storeInt("LevelNumber" + std::to_string(n), 1);
  winAndLeaveBy(record, "NextButton");
  ASSERT_EQ(engine.scenes().activeSceneName(), kMenuScene);
  LevelManager* map = LevelManager::instance.get();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->gameObject()->sceneId(), engine.activeSceneId());
  EXPECT_EQ(map->gameObject(), engine.findObject("LevelSelection"));
  ASSERT_EQ(map->level.size(), 150u);
  EXPECT_EQ(map->level[5]->gameObject(), engine.findObject("Level6"));
  EXPECT_EQ(storedInt("LevelNumber6"), 1);
  EXPECT_EQ(object("Level6")->getComponent<Image>()->sprite(), "levelOpen");
  EXPECT_EQ(object("Level5")->getComponent<Image>()->sprite(), "levelComplete");
  EXPECT_EQ(map->level[4]->subLevelNumbers, 2);  // one job done, the second next
}

// A buffet table played again reopens the buffet target screen, not the level screen.
TEST_F(ReturnToMapTest, ABuffetTableReplayedReopensTheBuffetTargetScreen) {
  LevelRecord record;
  record.level = 147;
  ItemsEconomy::instance->SET_GET_TOTAL_ENERGY_OF_GAME(3);  // the screen reopens only with energy
  winAndLeaveBy(record, "ReplayButton");
  ASSERT_EQ(engine.scenes().activeSceneName(), kMenuScene);
  seconds(1);
  EXPECT_TRUE(isShown("TargetScreenBuffet"));
  EXPECT_FALSE(isShown("TargetScreen"));
  EXPECT_EQ(LevelManager::instance->levelNumber, 147);
  EXPECT_EQ(storedInt("shouldTargetScreenOn"), 0);
}

// Level 1's first job won: the map counts its star once, shows it, offers the second job and opens
// level 2.
TEST_F(ReturnToMapTest, AWonJobCountsItsStarOnceAndOpensTheNextLevel) {
  LevelRecord record;
  record.level = 1;
  record.subLevel = 0;
  winAndLeaveBy(record, "NextButton");
  ASSERT_EQ(engine.scenes().activeSceneName(), kMenuScene);
  LevelManager& map = *LevelManager::instance;
  EXPECT_EQ(stars(), 1);
  EXPECT_EQ(starsShown(1), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(map.level[0]->subLevelNumbers, 2);
  EXPECT_EQ(object("Level1")->getComponent<Image>()->sprite(), "levelComplete");
  EXPECT_EQ(object("Level2")->getComponent<Image>()->sprite(), "levelOpen");
  map.playAnimationsOfLevel();
  EXPECT_EQ(stars(), 1);
  EXPECT_EQ(map.level[0]->subLevelNumbers, 2);
}

// The third job: the third star opens the gift box once, and the level has no job left.
TEST_F(ReturnToMapTest, TheThirdJobOpensTheGiftBoxOnceAndLeavesNoJob) {
  for (const char* key : {"LevelNumber1", "LevelNumber2", "GotoStarOfLevelisAdded Of11", "GotoStarOfLevelisAdded Of12"})
    storeInt(key, 1);
  storeInt("LevelNumberSubLevelsOfResturent1", 2);
  storeInt("StarValueOfResturent", 2);
  LevelRecord record;
  record.level = 1;
  record.subLevel = 2;
  winAndLeaveBy(record, "NextButton");
  ASSERT_EQ(engine.scenes().activeSceneName(), kMenuScene);
  LevelManager& map = *LevelManager::instance;
  GenerateGifts& gifts = *object("GiftBox")->getComponent<GenerateGifts>();
  EXPECT_EQ(stars(), 3);
  EXPECT_EQ(starsShown(1), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(gifts.shown, 1);
  EXPECT_TRUE(isShown("GiftBoxPanel"));
  tap("GiftBoxClose");
  seconds(1);
  EXPECT_FALSE(isShown("GiftBoxPanel"));
  map.playAnimationsOfLevel();
  EXPECT_EQ(gifts.shown, 1);
  EXPECT_EQ(stars(), 3);
  tap("Level1");
  seconds(2);
  EXPECT_TRUE(isShown("NoJobDialogue"));
  EXPECT_FALSE(isShown("TargetScreen"));
}

// Every way back to the map from a level that stopped the game (the rate dialog, the pause menu and
// its energy question, the free first use of auto-serve) hands the next level, in another
// restaurant, a running game.
struct WayBack {
  const char* name;
  int level;
  std::string scene;
  bool rateDialog, firstUse;
  std::vector<const char*> taps;  // each once it is shown and has settled
};
void PrintTo(const WayBack& w, std::ostream* os) { *os << w.name; }

class NextLevelRunsTest : public MenuAndLevelTest, public ::testing::WithParamInterface<WayBack> {};

TEST_P(NextLevelRunsTest, TheNextLevelInAnotherRestaurantRuns) {
  const WayBack& w = GetParam();
  if (w.rateDialog) {
    storeInt("callRateDialogue", 0);
    storeInt(GameConstants::dialogueCounter, 0);
  }
  if (w.firstUse) storeInt(GameConstants::autoServeBoostFirstUse, 0);
  LevelRecord first;
  first.level = w.level;
  play(first, w.scene);
  seconds(1);
  if (w.rateDialog) gm().levelCompleted();
  for (const char* button : w.taps) {
    ASSERT_TRUE(waitFor([&] { return isShown(button); }, 15)) << button;
    seconds(1);  // the dialog has opened and stopped the game
    tap(button);
  }
  seconds(3);
  ASSERT_EQ(engine.scenes().activeSceneName(), kMenuScene);
  EXPECT_EQ(Time::timeScale(), 1.0f);

  LevelRecord next;
  next.level = 45;
  next.gpNumber = 0;
  play(next, "BurgerBakeryTables");
  const double before = Time::time();
  seconds(2);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_NEAR(Time::time() - before, 2.0, 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    WaysBack, NextLevelRunsTest,
    ::testing::Values(WayBack{"RateDialogThenHome", 5, "IndianTables", true, false, {"NotNowButton", "HomeButton"}},
                      WayBack{"PauseExit", 5, "IndianTables", false, false, {"PauseButton", "ExitButton", "YesButton"}},
                      WayBack{"FirstUseOfferLeftByThePause", 25, "SeaFood", false, true,
                              {"PauseButton", "ExitButton", "YesButton"}},
                      WayBack{"FirstUseTakenThenPauseExit", 25, "SeaFood", false, true,
                              {"AutoServeButton", "AutoServeFreeButton", "PauseButton", "ExitButton", "YesButton"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zestoria::test
