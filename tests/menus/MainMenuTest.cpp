// The road into the game and the menu's own screen: the first scene, the menu start, the wallet
// bar's count-up, the settings fan, the toggles, the back key, the splash and the free coins.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/ItemsEconomy.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuUI.h"
#include "menus/MenuHarness.h"
#include "rewards/EnergyHandler.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/RecordingAdsService.h"
#include "platform/RecordingAudioService.h"
#include "services/SoundManager.h"

namespace zestoria::test {
namespace {

class MainMenuTest : public MenuTest {
 protected:
  static long adStarts() {
    const auto& calls = Services::recordedAds()->calls;
    return std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("initialise", 0) == 0; });
  }
  MainMenuUI& ui() const { return *engine.findObjectOfType<MainMenuUI>(); }
};

// The first scene shows the name, switches to the map track and loads "Main Menu" at once; the menu
// start opens the buffet tables and the map, keeps the install date and clears the level-screen flag.
TEST_F(MainMenuTest, TheFirstSceneLeadsIntoTheMenuWhichOpensTheMap) {
  LogCapture log;
  returningPlayer();
  Prefs::setInt("ShouldLevelScreenActive", 1);
  engine.scenes().loadScene(kFirstScene);
  step();
  EXPECT_EQ(engine.scenes().activeSceneName(), kFirstScene);
  EXPECT_EQ(label("Title"), "Zestoria");
  step(2);
  EXPECT_EQ(engine.scenes().activeSceneName(), kMenuScene);
  EXPECT_EQ(Services::recordedAudio()->musicClip(), SoundManager::instance->levelSelectionMusic);
  EXPECT_TRUE(isShown("LevelSelection"));
  EXPECT_FALSE(isShown("MainMenuScreen"));
  EXPECT_TRUE(ui().isOnLevelScreen);
  for (int n = 146; n <= 150; ++n) EXPECT_EQ(Prefs::getInt("LevelNumber" + std::to_string(n)), 1) << n;
  EXPECT_EQ(Prefs::getInt("ShouldLevelScreenActive", -1), 0);
  EXPECT_EQ(Prefs::getString("installDateDay"), "01/01/2024");  // the test clock's day
  for (const std::string& line : log.lines()) EXPECT_EQ(line.find("Menu scene"), std::string::npos) << line;

  // A later day keeps the first date.
  wallClock().advance(3LL * 86'400'000);
  loadMenu();
  EXPECT_EQ(Prefs::getString("installDateDay"), "01/01/2024");
  MainMenu* menu = engine.findObjectOfType<MainMenu>();
  ASSERT_EQ(menu, nullptr);  // hidden with its screen
}

TEST_F(MainMenuTest, AnInstallDateThatDoesNotParseCountsAsAbsent) {
  returningPlayer();
  Prefs::setString("installDateDay", "2024-13-45");
  LogCapture log;
  loadMenu();
  EXPECT_TRUE(log.contains("is not a MM/dd/yyyy date"));
  for (const char* bad : {"13/01/2024", "02/30/2024", "1/1/2024", "aa/bb/cccc"}) EXPECT_FALSE(MainMenu::parseDate(bad)) << bad;
  EXPECT_EQ(MainMenu::parseDate("02/29/2024"), (MenuDate{2024, 2, 29}));
}

// The count-up shows 1 to 39, one step every 0.03 s, then the stored total, below 39 as well.
TEST_F(MainMenuTest, TheCountUpEndsOnTheStoredTotal) {
  returningPlayer();
  loadMenu();
  for (int total : {5, 1234}) {
    SCOPED_TRACE(total);
    Prefs::setInt(GameConstants::totalCoins, total);
    ui().showCoinsWithAnimation();
    EXPECT_EQ(label("CoinsText"), "1");
    stepSeconds(0.6);
    const int shown = std::stoi(label("CoinsText"));
    EXPECT_GT(shown, 1);
    EXPECT_LT(shown, 40);
    stepSeconds(0.8);
    EXPECT_EQ(label("CoinsText"), std::to_string(total));
  }
}

TEST_F(MainMenuTest, TheSettingsFanOpensToItsPositionsAndFolds) {
  returningPlayer();
  loadMenu();
  skipSplash();
  EXPECT_FALSE(isShown("FanSound"));
  tapOnScreen("SettingsButton");
  EXPECT_TRUE(ui().toggleSettings);
  stepSeconds(0.4);
  for (int i = 0; i < 6; ++i) {
    GameObject* button = object("SettingsButtons")->child(static_cast<size_t>(i));
    EXPECT_TRUE(button->activeInHierarchy());
    EXPECT_EQ(button->transform().position(), object("FanPosition" + std::to_string(i))->transform().position());
  }
  tapOnScreen("SettingsButton");
  EXPECT_FALSE(ui().toggleSettings);
  stepSeconds(0.4);
  EXPECT_FALSE(isShown("FanSound"));
  EXPECT_FALSE(isShown("FanExit"));
}

// The toggles store 0 and 1, switch their markers and stop or play the music.
TEST_F(MainMenuTest, TheTogglesStoreTheSettingAndStopOrPlayTheMusic) {
  returningPlayer();
  loadMenu();
  skipSplash();
  tapOnScreen("SettingsButton");
  stepSeconds(0.4);
  tapOnScreen("FanSound");
  EXPECT_EQ(Prefs::getInt("SoundStatus", 1), 0);
  EXPECT_TRUE(isShown("SoundOff"));
  EXPECT_FALSE(isShown("SoundOn"));
  tapOnScreen("FanSound");
  EXPECT_EQ(Prefs::getInt("SoundStatus", 1), 1);
  EXPECT_TRUE(isShown("SoundOn"));

  EXPECT_TRUE(Services::recordedAudio()->isMusicPlaying());
  tapOnScreen("FanMusic");
  EXPECT_EQ(Prefs::getInt("MusicStatus", 1), 0);
  EXPECT_FALSE(Services::recordedAudio()->isMusicPlaying());
  tapOnScreen("FanMusic");
  EXPECT_EQ(Prefs::getInt("MusicStatus", 1), 1);
  EXPECT_TRUE(Services::recordedAudio()->isMusicPlaying());

  // With sound off the picture says so after a restart.
  tapOnScreen("FanSound");
  loadMenu();
  EXPECT_EQ(object("SettingsSoundPicture")->getComponent<Image>()->sprite(), "iconSoundOff");
}

// Holding the back key opens the exit dialog once; it opens again only after the player stays.
TEST_F(MainMenuTest, TheBackKeyOpensTheExitDialogOnceUntilThePlayerStays) {
  returningPlayer();
  loadMenu();
  skipSplash();
  Input::setBackPressed(true);
  step(10);
  Input::setBackPressed(false);
  stepSeconds(1);
  EXPECT_TRUE(isShown("ExitDialogue"));
  EXPECT_TRUE(ui().isEscapPressed);
  tapOnScreen("ExitStay");
  stepSeconds(0.5);
  EXPECT_FALSE(isShown("ExitDialogue"));
  EXPECT_FALSE(ui().isEscapPressed);
  Input::setBackPressed(true);
  step();
  Input::setBackPressed(false);
  stepSeconds(1);
  EXPECT_TRUE(isShown("ExitDialogue"));
  tapOnScreen("ExitQuit");
  EXPECT_TRUE(engine.quitRequested());
}

// The splash shows at the first menu start of a run for 5 s; later menu loads hide it at once.
TEST_F(MainMenuTest, TheSplashShowsOncePerRun) {
  returningPlayer();
  loadMenu();
  EXPECT_TRUE(isShown("Splash"));
  stepSeconds(4.9);
  EXPECT_TRUE(isShown("Splash"));
  stepSeconds(0.2);
  EXPECT_FALSE(isShown("Splash"));
  loadMenu();
  EXPECT_FALSE(isShown("Splash"));
  nextRun();
  EXPECT_TRUE(isShown("Splash"));
}

// Energy below its maximum runs the refill countdown; pausing the app stores what is left of it with
// the time, and resuming takes off the seconds that passed.
TEST_F(MainMenuTest, PausingStoresTheEnergyCountdownAndResumingRestoresIt) {
  returningPlayer();
  Prefs::setInt("firstTimeGiveAssets", 1);
  Prefs::setInt(GameConstants::totalEnergy, 4);  // one below the maximum of 5
  loadMenu();
  stepSeconds(3);
  engine.setApplicationPaused(true);
  const int saved = Prefs::getInt("SaveSecStatusForEnergy");
  EXPECT_GE(saved, 20 * 60 - 4);  // 20 minutes per missing unit, less what ran
  EXPECT_LE(saved, 20 * 60 - 2);
  EXPECT_EQ(Prefs::getString("energyTimeInMiliSecondsToStore"), std::to_string(wallClock().localMillisSinceYearOne()));

  wallClock().advance(60'000);  // a minute in the background
  engine.setApplicationPaused(false);
  const EnergyHandler& energy = *engine.findObjectOfType<EnergyHandler>();
  const int left = energy.minForCountDown * 60 + energy.secForCountDown;
  EXPECT_LE(left, saved - 60);
  EXPECT_GE(left, saved - 61);  // the countdown's first step on resuming
}

// The free-coins video pays the remote "CoinsOnRewardedVideo" only under the menu's own tag.
TEST_F(MainMenuTest, TheFreeCoinsArePaidOnlyUnderTheirOwnTag) {
  returningPlayer();
  loadMenu();
  skipSplash();
  const int32_t before = ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME();
  tapOnScreen("FreeCoinsButton");
  EXPECT_EQ(GameConstants::checkForWatchVideo, "MainMenucheck");
  Services::recordedAds()->endRewardedVideo(11, true);
  EXPECT_EQ(ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME() - before, 100);
  GameConstants::checkForWatchVideo = "GEMSREWARD";
  ui().RewardedVideoComplete();
  EXPECT_EQ(ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME() - before, 100);
}

// With answer 2 every menu start starts the ad service (and keeps the consent panel hidden); with
// any other answer the menu starts nothing.
TEST_F(MainMenuTest, WithConsentTheServicesStartAtEveryMenuStart) {
  returningPlayer(Consent::kAccepted);
  loadMenu();
  EXPECT_EQ(adStarts(), 1);
  EXPECT_FALSE(isShown("ConsentDialogue"));
  loadMenu();
  EXPECT_EQ(adStarts(), 2);
}

TEST_F(MainMenuTest, ADeclinedAnswerIsAskedAgainAtTheNextRunOnly) {
  returningPlayer(Consent::kDeclined);
  loadMenu();
  skipSplash();
  EXPECT_EQ(adStarts(), 0);
  EXPECT_TRUE(isShown("ConsentDialogue"));
  EXPECT_TRUE(isShown("DeclineButton"));
  tapOnScreen("DeclineButton");
  EXPECT_EQ(adStarts(), 1);
  loadMenu();  // the same run
  EXPECT_FALSE(isShown("ConsentDialogue"));
  nextRun();
  EXPECT_TRUE(isShown("ConsentDialogue"));
}

// A fresh install: the language picker alone, then the consent; the map controller waits disabled
// until the answer, then stores "TutorialStart" and starts level 1 straight away, once.
TEST_F(MainMenuTest, AFirstRunGoesPickerConsentLevelOne) {
  loadMenu();
  skipSplash();
  EXPECT_TRUE(isShown("LanguagePicker"));
  EXPECT_FALSE(isShown("LevelSelection"));
  EXPECT_FALSE(isShown("ConsentDialogue"));
  EXPECT_EQ(map().startUps, 0);
  tapOnScreen("Language0");
  step();
  EXPECT_FALSE(map().enabled());  // the level buttons keep it off until "TutorialStart"
  EXPECT_TRUE(isShown("ConsentDialogue"));
  EXPECT_FALSE(isShown("LanguagePicker"));
  EXPECT_TRUE(isShown("AcceptButton"));
  EXPECT_EQ(map().startUps, 0);
  EXPECT_FALSE(Prefs::hasKey("TutorialStart"));

  tapOnScreen("AcceptButton");
  EXPECT_EQ(Prefs::getInt("TutorialStart"), 1);
  EXPECT_EQ(map().startUps, 1);
  EXPECT_TRUE(isShown("Loading"));
  step(10);
  EXPECT_EQ(engine.scenes().activeSceneName(), "IndianTables");
  EXPECT_EQ(ItemsEconomy::instance->levelNumber, 1);
  EXPECT_EQ(ItemsEconomy::instance->subLevelNumber, 0);

  // Back on the map later, level 1 is not started again.
  loadMenu();
  EXPECT_EQ(map().startUps, 1);
  step(10);
  EXPECT_EQ(engine.scenes().activeSceneName(), kMenuScene);
}

}  // namespace
}  // namespace zestoria::test
