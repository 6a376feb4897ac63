// Energy and the map's exit dialog in the menu scene, tapped as a player taps them.
#include <gtest/gtest.h>

#include <string>

#include "MenuHarness.h"
#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/LevelHarness.h"
#include "platform/Input.h"
#include "platform/Prefs.h"
#include "platform/AnalyticsService.h"
#include "platform/Services.h"
#include "rewards/EnergyHandler.h"
#include "scenes/MenuScene.h"

namespace zestoria::test {
namespace {

// Drives the menu scene by taps and stepped time, then checks what is on screen against the stored
// amounts. Each test writes its preferences, loads the menu and skips the splash, and steps time
// after most taps so that a dialog has opened or closed before it is checked. The second fixture
// comes from the other side: it starts in a level, fails it and returns to the map, so it has to
// register the menu scene and fill in its stored state itself.
class EnergyOnTheMapTest : public MenuTest {
 protected:
  // A returning player with energy below the maximum of 5 and a countdown computed for it before.
  void withEnergy(int energy, int gems) {
    returningPlayer();
    // The amounts are stored before loadMenu, so the scene starts from them.
    Prefs::setInt(GameConstants::firstTimeGiveAssets, 1);
    Prefs::setInt(GameConstants::totalEnergy, energy);
    Prefs::setInt(GameConstants::totalGems, gems);
    loadMenu();
    skipSplash();
  }
  // Matches on the name alone and stops at the first hit, so it tells whether an event was sent,
  // not how often or with what values.
  bool designEvent(const std::string& name) const {
    for (const auto& e : Services::recordedAnalytics()->events)
      if (e.name == name) return true;
    return false;
  }
};

TEST_F(EnergyOnTheMapTest, TheBarsPlusOpensTheDialogAndItsButtonRefillsForGems) {
  withEnergy(3, 20);  // two units missing at 10 gems each
  EXPECT_EQ(label("EnergyText"), "3");
  tapOnScreen("EnergyPlus");
  stepSeconds(2);
  EXPECT_TRUE(isShown("EnergyDialogue"));
  EXPECT_EQ(label("EnergyBuyInfo"), "20");
  // rfind with position 0 matches only at the start of the label, which leaves the running seconds
  // open. Two missing units at 30 minutes each make 60 minutes, so about two seconds later the
  // label reads 59 minutes.
  EXPECT_EQ(label("RefillTimer").rfind(" : 59:", 0), 0u) << label("RefillTimer");
  tapOnScreen("BuyEnergyButton");
  stepSeconds(1);
  EXPECT_EQ(ItemsEconomy::instance->SET_GET_TOTAL_ENERGY_OF_GAME(), 5);
  // The price of 2 x 10 takes exactly the 20 gems the player had.
  EXPECT_EQ(ItemsEconomy::instance->SET_GET_TOTAL_GEMS_OF_GAME(), 0);
  EXPECT_EQ(label("EnergyText"), "5");
  EXPECT_FALSE(isShown("EnergyDialogue"));
  EXPECT_FALSE(isShown("ShopLayer"));
  EXPECT_TRUE(designEvent("get_energy_opened"));
  EXPECT_TRUE(designEvent("buy_energy_from_diamond"));
  EXPECT_FALSE(designEvent("get_energy_closed"));  // sent by the dialog's close button only
}

TEST_F(EnergyOnTheMapTest, TooFewGemsLeadFromTheDialogToTheShop) {
  // One gem short of the price of 20, the smallest shortage that must be refused.
  withEnergy(3, 19);
  tapOnScreen("EnergyPlus");
  stepSeconds(2);
  EXPECT_EQ(label("EnergyBuyInfo"), "Buy");
  tapOnScreen("BuyEnergyButton");
  stepSeconds(1);
  EXPECT_TRUE(isShown("ShopDialogue"));
  EXPECT_FALSE(isShown("EnergyDialogue"));
  // The refused purchase leaves the gems untouched.
  EXPECT_EQ(ItemsEconomy::instance->SET_GET_TOTAL_GEMS_OF_GAME(), 19);
}

TEST_F(EnergyOnTheMapTest, TheExitDialogsCrossLetsTheBackKeyOpenItAgain) {
  returningPlayer();
  loadMenu();
  skipSplash();
  // The second pass is the point of the test: closing by the cross must leave the dialog ready for
  // another back press.
  for (int time = 0; time < 2; ++time) {
    SCOPED_TRACE(time);
    // The key is down for a single step; left set, later steps would still see it pressed.
    Input::setBackPressed(true);
    step();
    Input::setBackPressed(false);
    stepSeconds(1);
    EXPECT_TRUE(isShown("ExitDialogue"));
    tapOnScreen("ExitClose");
    stepSeconds(1);
    EXPECT_FALSE(isShown("ExitDialogue"));
  }
}

TEST_F(EnergyOnTheMapTest, TheMapsOwnButtonsOpenItsSettingsAndExitDialogs) {
  returningPlayer();
  Prefs::setInt("ShouldLevelScreenActive", 1);
  loadMenu();
  skipSplash();
  // The buttons tapped below belong to this screen, so the test stops here if it is not up.
  ASSERT_TRUE(isShown("LevelSelection"));
  tapOnScreen("MapSettingsButton");
  stepSeconds(1);
  EXPECT_TRUE(isShown("SettingsDialogue"));
  tapOnScreen("SettingsClose");
  stepSeconds(1);
  EXPECT_FALSE(isShown("SettingsDialogue"));
  tapOnScreen("MapExitButton");
  stepSeconds(1);
  EXPECT_TRUE(isShown("ExitDialogue"));
  tapOnScreen("ExitClose");
  stepSeconds(1);
  EXPECT_FALSE(isShown("ExitDialogue"));
}

TEST_F(EnergyOnTheMapTest, TheMapsSimplePopupsCloseByTheirOwnButtons) {
  returningPlayer();
  Prefs::setInt("ShouldLevelScreenActive", 1);
  Prefs::setInt(GameConstants::coldDrinkToturial, 1);
  loadMenu();
  skipSplash();
  struct Case {
    const char* popup;
    const char* close;
    // A member function pointer lets one loop open each popup by a direct call on the map; only
    // the closing goes through a tap.
    void (LevelManager::*open)();
  };
  for (const Case& c : {Case{"RewardedPopup", "RewardedPopupClose", &LevelManager::ShowRewardedPopup},
                        Case{"RewardedCoinsPopup", "RewardedCoinsClose", &LevelManager::ShowRewardedCoinsPopup},
                        Case{"LanguageSelection", "LanguageSelectionClose", &LevelManager::ShowLanguageSelectionPopup},
                        Case{"OldUsersPopups", "OldUsersOk", &LevelManager::ShowingPopup}}) {
    SCOPED_TRACE(c.popup);
    (map().*c.open)();
    stepSeconds(1);
    EXPECT_TRUE(isShown(c.popup));
    tapOnScreen(c.close);
    stepSeconds(1);
    EXPECT_FALSE(isShown(c.popup));
  }
}

TEST_F(EnergyOnTheMapTest, TheWhatsNewPagesFollowEachOtherAndTheComingUpPageOpensFromTheMap) {
  returningPlayer();
  Prefs::setInt("ShouldLevelScreenActive", 1);
  loadMenu();
  skipSplash();
  map().ShowWhatsnewPopupPopup();
  stepSeconds(1);
  // Pages 0 to 2 each lead on by their own next button; page 3 is the last and has the close
  // button instead.
  for (int page = 0; page < 3; ++page) {
    SCOPED_TRACE(page);
    EXPECT_TRUE(isShown("WhatsNewPage" + std::to_string(page)));
    tapOnScreen("WhatsNewNext" + std::to_string(page));
    EXPECT_FALSE(isShown("WhatsNewPage" + std::to_string(page)));
  }
  EXPECT_TRUE(isShown("WhatsNewPage3"));
  tapOnScreen("WhatsNewClose");
  stepSeconds(1);
  EXPECT_FALSE(isShown("WhatsnewPopup"));

  tapOnScreen("ComingUpButton");
  stepSeconds(1);
  EXPECT_TRUE(isShown("ComingUpPage"));
  tapOnScreen("ComingUpClose");
  stepSeconds(1);
  EXPECT_FALSE(isShown("ComingUpPage"));
  EXPECT_FALSE(isShown("ComingUpLayer"));
}

// A failed campaign level costs a unit; back on the map its countdown runs.
class EnergyAfterALevelTest : public LevelTest {
 protected:
  EnergyAfterALevelTest() {
    // The level fixture needs the menu scene registered because the fail screen's home button
    // leads there.
    engine.scenes().registerScene(kMenuScene, buildMenuScene);
    storeInt("isLanguageSelected", 1);
    Prefs::setString("isSelectedSelected", "localizedText_en.json");
    storeInt("TutorialStart", 1);
    storeInt("callRateDialogue", 1);
    Prefs::setString("dailySpinInMiliSecondsToStore", "9223372036854775000");  // the bonus not due
    storeInt(GameConstants::firstTimeGiveAssets, 1);
    // Both energy values start at 5, so the 4 found in each afterwards comes from the failed
    // level.
    storeInt(GameConstants::totalEnergy, 5);
    storeInt(GameConstants::energyDownStatus, 5);
  }
};

TEST_F(EnergyAfterALevelTest, AFailedLevelLeavesOneUnitLessAndItsCountdownRunning) {
  LevelRecord record;
  record.level = 12;
  play(record);
  // The failure is reported directly rather than played out.
  levelEnd().levelFailed(3);
  seconds(3);
  tap("FailHomeButton");
  frames(12);
  // The labels read below exist in the menu scene, so nothing after this makes sense in another
  // one.
  ASSERT_EQ(engine.scenes().activeSceneName(), kMenuScene);
  EXPECT_EQ(ItemsEconomy::instance->SET_GET_TOTAL_ENERGY_OF_GAME(), 4);
  EXPECT_EQ(storedInt(GameConstants::energyDownStatus), 4);
  EXPECT_EQ(storedInt(GameConstants::isTimerRunningForEnergy), 1);
  EXPECT_EQ(storedInt(GameConstants::energyTimeToStore), 30 * 60);  // one unit, saved when computed
  EXPECT_EQ(componentOf<Text>("EnergyText")->text(), "4");
  seconds(2);
  // The stored 1800 seconds stay as first computed while the label counts down: two seconds later
  // it has dropped below 30 minutes and starts with 29.
  EXPECT_EQ(componentOf<Text>("RefillTimer")->text().rfind(" : 29:", 0), 0u) << componentOf<Text>("RefillTimer")->text();
}

}  // namespace
}  // namespace zestoria::test
