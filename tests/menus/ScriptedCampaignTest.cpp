// The first twenty levels from a fresh installation, played as a player plays them: the language
// picker and the consent, then every job from its level button on the map through the target screen,
// each offer the map shows closed, each level won by the scripted player's taps (the first three
// levels only under the sanitizers).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ItemsEconomy.h"
#include "level/ScriptedPlayer.h"
#include "menus/MenuAndLevelFixture.h"
#include "platform/Prefs.h"
#include "services/Consent.h"

namespace zestoria::test {
namespace {

// The offers and notices the map may open over itself, each with the button a player closes it by.
const std::vector<std::string> kMapCloseButtons = {
    "DailyBonusClose", "SpinWheelClaimButton", "SpinWheelClose", "GiftBoxClose", "UnlockedLevelClose",
    "NotNowButton",    "WhatsNewClose",        "ComingUpClose",  "RewardedPopupClose"};

class ScriptedCampaignTest : public MenuAndLevelTest {
 protected:
  ScriptedCampaignTest() {
    // Nothing of the returning player: no language, no consent, no level played, no rate answer, no
    // bonus seen.
    for (const char* key : {"isLanguageSelected", "isSelectedSelected", "TutorialStart", "callRateDialogue",
                            "dailySpinInMiliSecondsToStore", "ConsentValue"})
      Prefs::deleteKey(key);
  }

  // Shown, and a tap at its drawn centre reaches it.
  bool tappable(const std::string& name) const {
    GameObject* o = object(name);
    return o && o->activeInHierarchy() && engine.hitTest(drawnCentre(*o)) == o;
  }
  // Taps away whatever the map opened over itself until the button takes a tap.
  void closeOffersUntilReachable(const std::string& button) {
    for (int n = 0; n < 40 && !tappable(button); ++n) {
      bool closed = false;
      for (const std::string& close : kMapCloseButtons)
        if (tappable(close)) {
          tapOnScreen(close);
          closed = true;
          break;
        }
      seconds(closed ? 1 : 0.5);
    }
  }

  // Level button, target screen, Play; then the restaurant's scene.
  void startFromTheMap(int level) {
    const std::string button = "Level" + std::to_string(level);
    ASSERT_TRUE(waitFor([&] { return inScene(kMenuScene); }, 10));
    seconds(1);
    closeOffersUntilReachable(button);
    if (tappable(button)) {
      tapOnScreen(button);
    } else {
      // Each first job won opens the next level, and the map shows the world of the last open
      // one: past level 20 that is the second world. The world picker's first world starts its
      // first level with a job left.
      tapOnScreen("WorldsButton");
      seconds(1.5);
      tapOnScreen("WorldButton1");
    }
    seconds(0.5);
    ASSERT_TRUE(isShown("TargetScreen")) << "no target screen for level " << level;
    tapOnScreen("TargetPlayButton");
    ASSERT_TRUE(waitFor([&] { return inScene("IndianTables"); }, 10)) << "level " << level << " did not load";
    startedLevel();
  }
  void startedLevel() {
    frames(2);
    closeGirlPopup();
  }
  // The level's end dialog: Next leads back to the map.
  void backToTheMap() {
    ASSERT_TRUE(waitFor([&] { return tappable("NextButton"); }, 15)) << "no way on from the level end";
    tapOnScreen("NextButton");
  }
};


TEST_F(ScriptedCampaignTest, EveryJobOfTheFirstTwentyLevelsIsWonThroughTheMap) {
  engine.scenes().loadScene(kMenuScene);
  frames(2);
  seconds(5.1);  // the menu's own splash
  tapOnScreen("Language0");
  frames(1);
  tapOnScreen("AcceptButton");
  ASSERT_TRUE(waitFor([&] { return inScene("IndianTables"); }, 10)) << "the first run did not reach level 1";
  startedLevel();
  const int lastLevel = kScriptedSample ? 3 : 20;
  for (int level = 1; level <= lastLevel; ++level)
    for (int job = 0; job < 3; ++job) {
      SCOPED_TRACE("level " + std::to_string(level) + " job " + std::to_string(job + 1));
      if (level > 1 || job > 0) startFromTheMap(level);
      ASSERT_EQ(ItemsEconomy::instance->levelNumber, level);
      ASSERT_EQ(ItemsEconomy::instance->subLevelNumber, job);
      ScriptedPlayer player(*this);
      const ScriptedPlayer::Result r = player.play();
      ASSERT_TRUE(r.won) << r.stuck << "; served " << r.served << ", failures " << r.failures.size() << "; " << r.summary;
      backToTheMap();
    }
}

}  // namespace
}  // namespace zestoria::test
