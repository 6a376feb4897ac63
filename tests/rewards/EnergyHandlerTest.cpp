#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "menus/LanguageAssets.h"
#include "menus/LocalizationManager.h"
#include "menus/LocalizedTextAssets.h"
#include "menus/MainMenuUI.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ManualWallClock.h"
#include "platform/Prefs.h"
#include "platform/RecordingNotifications.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "rewards/EnergyHandler.h"
#include "services/CustomAnalytics.h"
#include "services/NotificationExample.h"

namespace zestoria::test {
namespace {

constexpr int64_t kMinute = 60'000;
constexpr int kMaximum = 5;
constexpr int kMinutesPerUnit = 30;
constexpr int kGemsPerUnit = 10;

// A map scene with the energy bar and the buy dialog, on an engine that can be left, killed and
// started again over the same saves. Frames are whole seconds: the countdown ticks once a frame.
class EnergyHandlerTest : public ::testing::Test {
 protected:
  EnergyHandlerTest() {
    Log::setQuiet(true);
    Services::useRecorders();
    CustomAnalytics::ConsentValue = -1;
    boot({});
  }
  ~EnergyHandlerTest() override {
    engine.reset();
    LocalizationManager::instance = {};
    GameConstants::selectedLanguage = 0;
    Log::setQuiet(false);
  }

  // A new run over these saves: the economy object and nothing of the map yet.
  void boot(std::map<std::string, PrefValue> saves) {
    engine.reset();
    auto backend = std::make_unique<MemoryPrefsBackend>();
    backend->stored = std::move(saves);
    prefs = backend.get();
    engine = std::make_unique<Engine>(std::move(backend));
    economy = engine->createObject("Economy")->addComponent<ItemsEconomy>();
  }

  // The map scene loads: a fresh handler, as the scene data sets it, and the menu's start call.
  void mapStart() {
    GameObject* map = engine->createObject("Map");
    auto* menu = map->addComponent<MainMenuUI>();
    menu->textForGems = label(map, "Gems");
    handler = map->addComponent<EnergyHandler>();
    handler->mainMenuUI = menu;
    handler->energyBuyAndAdd = kMaximum;
    handler->energyRefillTimer = kMinutesPerUnit;
    handler->gemsPerEnergy = kGemsPerUnit;
    handler->textForEnergy = label(engine->createObject("EnergyCount", map), "EnergyText");
    handler->textForEnergyTimer = label(engine->createObject("EnergyTimer", map), "EnergyTimerText");
    layer = engine->createObject("DialogLayer", map);
    layer->setActive(false);
    GameObject* dialog = engine->createObject("EnergyDialog", layer);
    dialog->setActive(false);
    handler->energyBuyDialogue = dialog;
    handler->shopDialogue = engine->createObject("Shop", layer);
    handler->shopDialogue->setActive(false);
    handler->buyButtonOfBuyEnergy = engine->createObject("BuyButton", dialog);
    handler->energyBuyInfo = label(handler->buyButtonOfBuyEnergy.get(), "Price");
    handler->textForEnergyRefillTimer = label(dialog, "RefillTimer");
    handler->fullEnergyText = label(dialog, "FullEnergy");
    handler->calculateEnergy();
  }
  Text* label(GameObject* parent, const char* name) {
    return engine->createObject(name, parent)->addComponent<Text>("");
  }

  // The scene is replaced (a level is played): the handler goes and saves.
  void leaveMap() {
    engine->destroy(handler->gameObject());
    engine->tick(1.0);
    handler = nullptr;
  }
  // The process dies: this frame's saves reach the store, and then no hook runs.
  void kill() {
    engine->tick(1.0);
    boot(prefs->stored);
    handler = nullptr;
  }
  // What the menu does when the app is paused.
  void pause() {
    engine->setApplicationPaused(true);
    handler->saveEnergyValuesOnApllicationQuit();
  }
  void resume() {
    engine->setApplicationPaused(false);
    handler->calculateEnergy();
  }

  void seconds(int n) {
    for (int i = 0; i < n; ++i) engine->tick(1.0);
  }
  static void away(int minutes) { Services::manualClock()->advance(minutes * kMinute); }

  int energy() const { return economy->SET_GET_TOTAL_ENERGY_OF_GAME(); }
  void spend(int units) {
    for (int i = 0; i < units; ++i) economy->SUBTRACT_TOTAL_ENERGY_OF_GAME(1);
  }
  std::string dialogTimer() const { return handler->textForEnergyRefillTimer->text(); }
  std::string barTimer() const { return handler->textForEnergyTimer->text(); }
  bool barShowsCountdown() const {
    return handler->textForEnergyTimer->gameObject()->parent()->activeSelf() &&
           !handler->textForEnergy->gameObject()->parent()->activeSelf();
  }
  bool counting() const { return Prefs::getInt(GameConstants::isTimerRunningForEnergy) == 1; }

  // A first run, then one unit spent in a level and the map loaded again.
  void oneUnitSpent() {
    mapStart();
    leaveMap();
    spend(1);
    mapStart();
  }

  std::unique_ptr<Engine> engine;
  MemoryPrefsBackend* prefs = nullptr;
  ItemsEconomy* economy = nullptr;
  EnergyHandler* handler = nullptr;
  GameObject* layer = nullptr;
};

TEST_F(EnergyHandlerTest, FirstRunGrantsTheMaximumOnceAndRunsNoCountdown) {
  mapStart();
  EXPECT_EQ(energy(), kMaximum);
  EXPECT_EQ(handler->textForEnergy->text(), "5");
  EXPECT_FALSE(counting());
  EXPECT_TRUE(handler->countdownRoutine.isNull());
  leaveMap();
  mapStart();
  EXPECT_EQ(energy(), kMaximum);  // no second grant
}

TEST_F(EnergyHandlerTest, OneUnitSpentCountsDownHalfAnHourAndRefillsAtTheEnd) {
  oneUnitSpent();
  EXPECT_EQ(energy(), 4);
  EXPECT_EQ(handler->textForEnergy->text(), "4");
  EXPECT_EQ(dialogTimer(), " : 30:0");
  seconds(1);
  EXPECT_EQ(dialogTimer(), " : 29:59");
  seconds(1);
  EXPECT_EQ(dialogTimer(), " : 29:58");
  seconds(30 * 60 - 3);
  EXPECT_EQ(dialogTimer(), " : 0:1");
  EXPECT_EQ(energy(), 4);
  seconds(1);  // the second under way was the last
  EXPECT_EQ(energy(), kMaximum);
  EXPECT_EQ(dialogTimer(), " : ---");
  EXPECT_EQ(handler->textForEnergy->text(), "5");
  EXPECT_FALSE(counting());
  EXPECT_EQ(Prefs::getInt(GameConstants::energyDownStatus), kMaximum);
  seconds(5);
  EXPECT_EQ(dialogTimer(), " : ---");  // no countdown at full energy
}

TEST_F(EnergyHandlerTest, TimeAwayIsTakenOffTheCountdown) {
  struct Case {
    const char* what;
    int minutesAway;
    const char* shown;  // the save holds the second that was under way
    int secondsToRefill;  // what the countdown shows
  };
  const Case cases[] = {
      {"ten minutes of a half hour", 10, " : 19:59", 19 * 60 + 59},
      {"longer than the rest", 45, " : 0:0", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boot({});
    oneUnitSpent();
    pause();
    away(c.minutesAway);
    resume();
    EXPECT_EQ(dialogTimer(), c.shown);
    seconds(c.secondsToRefill - 1);
    EXPECT_EQ(energy(), 4);
    seconds(1);
    EXPECT_EQ(energy(), kMaximum);
  }
}

TEST_F(EnergyHandlerTest, ASecondUnitSpentLaterAddsItsHalfHourLessTheMinutesGone) {
  struct Case {
    int minutesAway;
    const char* shown;
  };
  const Case cases[] = {
      {10, " : 50:29"},  // 2 x 30 - 10 minutes; the restored seconds stay
      {100, " : 0:0"},   // more minutes gone than the two units take: over, not negative
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minutesAway);
    boot({});
    oneUnitSpent();
    seconds(30);  // 29:30 shown, and its second under way, when the player leaves for a level
    leaveMap();
    away(c.minutesAway);
    spend(1);
    mapStart();
    EXPECT_EQ(dialogTimer(), c.shown);
    EXPECT_EQ(Prefs::getInt(GameConstants::energyDownStatus), 3);
  }
}

TEST_F(EnergyHandlerTest, AtZeroOrBelowTheCountdownRunsToFull) {
  struct Case {
    int spent;
    bool barShowsCountdown;
    const char* shown;
  };
  const Case cases[] = {
      {5, true, "150:0"},   // empty: the bar shows the countdown in place of the count
      {6, false, "180:0"},  // below zero counts like any count under the maximum
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spent);
    boot({});
    mapStart();
    leaveMap();
    spend(c.spent);
    mapStart();
    EXPECT_EQ(barShowsCountdown(), c.barShowsCountdown);
    EXPECT_EQ(dialogTimer(), std::string(" : ") + c.shown);
    EXPECT_EQ(c.barShowsCountdown ? barTimer() : handler->textForEnergy->text(),
              c.barShowsCountdown ? c.shown : "-1");
  }
}

TEST_F(EnergyHandlerTest, EmptyEnergyIsComputedOnceAndEndsOnTheBar) {
  mapStart();
  leaveMap();
  spend(kMaximum);
  mapStart();
  seconds(1);
  EXPECT_EQ(barTimer(), "149:59");
  leaveMap();
  away(149);
  mapStart();  // still empty: the stored countdown goes on instead of being computed again
  EXPECT_EQ(barTimer(), "0:58");
  seconds(58);
  EXPECT_EQ(barTimer(), "0:0");
  EXPECT_EQ(energy(), kMaximum);
  EXPECT_FALSE(barShowsCountdown());
  EXPECT_EQ(Prefs::getInt(GameConstants::isCurrentTimeSavedForEnergy), 0);
}

TEST_F(EnergyHandlerTest, TheBuyDialogRefillsForGemsOrLeadsToTheShop) {
  struct Case {
    int gems;
    const char* offer;
    int gemsAfter;
    const char* gemCounter;  // shown at the menu's start, refreshed by a refill
    int energyAfter;
    bool shopShown;
    bool layerShown;
  };
  // Two units are missing: the refill costs 20 gems.
  const Case cases[] = {
      {20, "20", 0, "0", kMaximum, false, false},
      {19, "Buy", 19, "19", 3, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gems);
    boot({});
    mapStart();
    leaveMap();
    spend(2);
    economy->SET_GET_TOTAL_GEMS_OF_GAME(c.gems);
    mapStart();
    handler->clickOnBuyEnergyDialogue();
    EXPECT_EQ(handler->energyBuyInfo->text(), c.offer);
    EXPECT_TRUE(handler->energyBuyDialogue->activeSelf());
    EXPECT_TRUE(layer->activeSelf());
    EXPECT_TRUE(handler->buyButtonOfBuyEnergy->activeSelf());
    EXPECT_FALSE(handler->fullEnergyText->enabled());
    seconds(2);
    handler->clickOnBuyEnergyButton();
    seconds(2);
    EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), c.gemsAfter);
    EXPECT_EQ(handler->mainMenuUI->textForGems->text(), c.gemCounter);
    EXPECT_EQ(energy(), c.energyAfter);
    EXPECT_EQ(counting(), c.energyAfter < kMaximum);
    EXPECT_EQ(handler->shopDialogue->activeSelf(), c.shopShown);
    EXPECT_FALSE(handler->energyBuyDialogue->activeSelf());
    EXPECT_EQ(layer->activeSelf(), c.layerShown);
  }
}

TEST_F(EnergyHandlerTest, TheOfferToBuyGemsIsInTheChosenLanguage) {
  LanguageAssets assets;
  assets.write("localizedText_korean.json", R"({"items": [{"key": "Buy", "value": "구매"}]})");
  engine->createObject("Languages")->addComponent<LocalizationManager>()->LoadLocalizedText("localizedText_korean.json");
  mapStart();
  leaveMap();
  spend(1);
  mapStart();
  handler->energyBuyInfo->gameObject()->addComponent<LocalizedTextAssets>();
  handler->clickOnBuyEnergyDialogue();
  EXPECT_EQ(handler->energyBuyInfo->text(), "구매");
}

TEST_F(EnergyHandlerTest, AtFullEnergyTheDialogOnlySaysSo) {
  mapStart();
  handler->clickOnBuyEnergyDialogue();
  EXPECT_EQ(dialogTimer(), " : ---");
  EXPECT_TRUE(handler->fullEnergyText->enabled());
  EXPECT_FALSE(handler->buyButtonOfBuyEnergy->activeSelf());
  seconds(2);
  handler->clickOnCrossOfDialogues(handler->energyBuyDialogue.get());
  seconds(2);
  EXPECT_FALSE(handler->energyBuyDialogue->activeSelf());
  EXPECT_FALSE(layer->activeSelf());
}

// A computed countdown used to be stored only at a pause, a scene change or a quit.
TEST_F(EnergyHandlerTest, ACountdownSurvivesAKillRightAfterItWasComputed) {
  oneUnitSpent();
  auto* reminder = engine->createObject("Notifications")->addComponent<NotificationExample>();
  reminder->EnergyRefillScheduleSimple();
  ASSERT_EQ(Services::recordedNotifications()->pending.size(), 1u);
  EXPECT_EQ(Services::recordedNotifications()->pending[0].delaySeconds, 30 * 60);
  kill();
  away(10);
  mapStart();
  EXPECT_EQ(dialogTimer(), " : 20:0");
  seconds(1);
  EXPECT_EQ(energy(), 4);
}

TEST_F(EnergyHandlerTest, AStoredTimeThatIsNoNumberCountsAsItsDefault) {
  oneUnitSpent();
  leaveMap();
  Prefs::setString(GameConstants::energyTimeInMiliSecondsToStore, "soon");
  LogCapture log;
  mapStart();  // as if never saved: the countdown is over
  EXPECT_TRUE(log.contains("energyTimeInMiliSecondsToStore"));
  EXPECT_EQ(dialogTimer(), " : 0:0");
  seconds(1);
  EXPECT_EQ(energy(), kMaximum);
}

}  // namespace
}  // namespace zestoria::test
