#pragma once
#include <string>

#include "level/LevelHarness.h"
#include "platform/Prefs.h"
#include "scenes/MenuScene.h"
#include "services/AdsManager.h"
#include "services/Consent.h"

namespace zestoria::test {

// The restaurant scenes and "Main Menu" over the level harness, for a returning player whose run's
// first menu start is behind them: English chosen, the first level played, the rate dialog answered
// and the daily bonus not due.
class MenuAndLevelTest : public LevelTest {
 protected:
  MenuAndLevelTest() {
    engine.scenes().registerScene(kMenuScene, buildMenuScene);
    Consent::firstRunOnly = true;
    AdsManager::isMainSplashDone = true;
    AdsManager::isSplashDone = true;
    storeInt("isLanguageSelected", 1);
    Prefs::setString("isSelectedSelected", "localizedText_en.json");
    storeInt("TutorialStart", 1);
    storeInt("callRateDialogue", 1);
    Prefs::setString("dailySpinInMiliSecondsToStore", "9223372036854775000");
  }
  bool inScene(const std::string& name) { return engine.scenes().activeSceneName() == name; }
};

}  // namespace zestoria::test
