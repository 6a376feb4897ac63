// From a level back to the map: the level-end dialog's buttons load "Main Menu" in the background,
// and the new scene's map controller shows the progress the dialog stored.
#include <gtest/gtest.h>

#include "data/ItemsEconomy.h"
#include "level/LevelHarness.h"
#include "menus/Level.h"
#include "menus/LevelManager.h"
#include "platform/Image.h"
#include "platform/Prefs.h"
#include "scenes/MenuScene.h"
#include "services/AdsManager.h"
#include "services/Consent.h"

namespace zestoria::test {
namespace {

class ReturnToMapTest : public LevelTest {
 protected:
  ReturnToMapTest() {
    engine.scenes().registerScene(kMenuScene, buildMenuScene);
    Consent::firstRunOnly = true;
    AdsManager::isMainSplashDone = true;  // the run's first menu start is behind us
    AdsManager::isSplashDone = true;
    storeInt("isLanguageSelected", 1);
    Prefs::setString("isSelectedSelected", "localizedText_en.json");
    storeInt("TutorialStart", 1);
    storeInt("callRateDialogue", 1);
    Prefs::setString("dailySpinInMiliSecondsToStore", "9223372036854775000");  // the bonus not due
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

}  // namespace
}  // namespace zestoria::test
