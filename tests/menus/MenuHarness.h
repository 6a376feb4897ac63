#pragma once
#include <cstdint>
#include <string>

#include "data/GameConstants.h"
#include "menus/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Text.h"
#include "platform/VideoPlayer.h"
#include "scenes/GameScenes.h"
#include "scenes/MenuScene.h"
#include "services/AdsManager.h"
#include "services/Consent.h"
#include "services/CoreServicesFixture.h"
#include "services/NuAdsManager.h"

namespace zestoria::test {

// The game's scenes over recording backends, as a new run has them: the menu loaded through the
// scene manager, taps at an object's drawn centre through the hit test, time in steps of 1/60 s.
class MenuTest : public CoreServicesTest {
 protected:
  MenuTest() {
    Consent::firstRunOnly = true;
    AdsManager::isMainSplashDone = false;
    AdsManager::isSplashDone = false;
    VideoPlayer::holdPreparation(false);
    NuAdsManager::isFirstPlayDone = false;
    GameConstants::checkForWatchVideo = GameConstants::checkForWatchVideoDefault;
    registerGameScenes(engine.scenes());
  }
  ~MenuTest() override {
    GameConstants::checkForWatchVideo = GameConstants::checkForWatchVideoDefault;
    VideoPlayer::holdPreparation(false);
  }

  // A player who chose a language and answered the consent in an earlier run, and saw the daily
  // bonus today.
  static void returningPlayer(int consent = Consent::kAccepted) {
    Prefs::setString("dailySpinInMiliSecondsToStore", std::to_string(wallClock().localMillisSinceYearOne()));
    Prefs::setInt("isLanguageSelected", 1);
    Prefs::setString("isSelectedSelected", "localizedText_en.json");
    Prefs::setInt("ConsentValue", consent);
    Prefs::setInt("TutorialStart", 1);
  }
  // A returning player with energy, whose target-screen one-time hints are behind them, on the map
  // past the splashes. Prefs a test needs on top are set before calling.
  void onTheMapPastTheHints() {
    returningPlayer();
    Prefs::setInt("firstTimeGiveAssets", 1);
    Prefs::setInt(GameConstants::totalEnergy, 5);
    Prefs::setInt("TutorialToUpdateItem", 1);
    Prefs::setInt("TutorialToUpdateBoostItem", 1);
    Prefs::setInt("isArrowShow", 1);
    loadMenu();
    skipSplash();
  }
  // Loads "Main Menu" and runs the frame in which it starts.
  void loadMenu() {
    engine.scenes().loadScene(kMenuScene);
    step(2);
  }
  // Past the splashes of the run's first menu start: the video's 3 s and the menu's own 5 s.
  void skipSplash() { stepSeconds(5.1); }
  // The next run's first menu start (the engine and its saves stay).
  void nextRun() {
    if (GameObject* language = object("LocalizationManager")) engine.destroy(language);  // a new process has none
    step();
    Consent::firstRunOnly = true;
    AdsManager::isMainSplashDone = false;
    AdsManager::isSplashDone = false;
    loadMenu();
  }

  GameObject* object(const std::string& name) const;  // active or not
  bool isShown(const std::string& name) const;
  std::string label(const std::string& name) const;
  // A player's tap at the drawn centre of the object, which must be what the hit test finds there.
  void tapOnScreen(const std::string& name);
  LevelManager& map() const;
  // How many analytics events of that name were sent; with a currency, of that currency and amount.
  static long designEvents(const std::string& name);
  static long currencyEvents(const std::string& name, const std::string& currency, int64_t amount);
};

}  // namespace zestoria::test
