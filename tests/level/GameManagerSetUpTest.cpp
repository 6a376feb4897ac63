// The level set-up: the record copied, bands, tutorial locks, unlocks, main target and limit, the
// upgrade fan-out and the opening schedule.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/Customer.h"
#include "level/LevelHarness.h"
#include "level/TargetedScript.h"
#include "level/TimerOrCustomer.h"
#include "level/Tutorial.h"
#include "platform/Image.h"
#include "platform/Prefs.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "platform/RecordingAudioService.h"
#include "serving/GolGapppayWater.h"
#include "services/AdsManager.h"
#include "services/SoundManager.h"
#include "stations/CakeMaker.h"
#include "stations/CoffeeJuicer.h"
#include "stations/Juicer.h"
#include "stations/LemonDrinkJuicer.h"
#include "stations/WafleJuicer.h"
#include "cooking/CookingItemManager.h"
#include "cooking/StoveManager.h"
#include "serving/PlateManager.h"
#include "serving/SauceManager.h"
#include "serving/SweetManager.h"
#include "serving/VegitableManager.h"
#include "stations/CoffeHolderManager.h"
#include "stations/DessertHolderManager.h"
#include "stations/GlassHolderManager.h"
#include "stations/WafleHolderManager.h"

namespace zestoria::test {
namespace {

constexpr int kFramesPerSecond = 60;

bool tapsOn(GameObject* o) { return o && o->getComponent<Image>()->tapTarget(); }

using OpeningTest = LevelTest;

// Customers come at 3, 8, 15 and 24 s of the level, each on its own frame.
TEST_F(OpeningTest, SendsFourCustomersAtThreeEightFifteenAndTwentyFourSeconds) {
  LevelRecord record;
  record.rows = LevelRecord::numberedRows(10);
  record.customerTime = 900;  // nobody leaves
  play(record);
  int elapsed = 0;
  size_t sent = 0;
  for (int second : {3, 8, 15, 24}) {
    frames(second * kFramesPerSecond - 1 - elapsed);
    EXPECT_EQ(customersSent(), sent) << "just before " << second << " s";
    frames(1);
    EXPECT_EQ(customersSent(), ++sent) << "at " << second << " s";
    elapsed = second * kFramesPerSecond;
  }
  seconds(30);
  EXPECT_EQ(customersSent(), 4u);
  EXPECT_EQ(sentOrders(), (std::vector<std::vector<std::string>>{{"R1"}, {"R2"}, {"R3"}, {"R4"}}));
  EXPECT_EQ(gm().customerCounter, 4);
}

// Sub-level 0 of a tutorial level opens with one customer after 3 s; its other sub-levels with four.
TEST_F(OpeningTest, TutorialLevelsOpenWithOneCustomerOnTheirFirstSubLevelOnly) {
  struct Case {
    int level, subLevel;
    size_t sentBy30s;
  };
  for (Case c : {Case{21, 0, 1}, Case{21, 1, 4}, Case{101, 0, 1}, Case{22, 0, 4}}) {
    LevelRecord record;
    record.level = c.level;
    record.subLevel = c.subLevel;
    record.customerTime = 900;
    play(record, "SeaFood");
    frames(3 * kFramesPerSecond - 1);
    EXPECT_EQ(customersSent(), 0u);
    frames(1);
    EXPECT_EQ(customersSent(), 1u) << "level " << c.level << "." << c.subLevel;
    seconds(30);
    EXPECT_EQ(customersSent(), c.sentBy30s) << "level " << c.level << "." << c.subLevel;
  }
}

using BandTest = LevelTest;

// Each band shows its layout and background, plays its music clip, sets the game mode and gives its
// tutorial hint after its delay.
TEST_F(BandTest, LayoutMusicModeAndDelayedHintFollowTheLevelNumber) {
  struct Case {
    int level;
    int layout;  // -1: none switched
    size_t musicClip;
    int mode;
    const char* hint;
    double hintDelay;
    bool hidesFirst;
  };
  const Case cases[] = {
      {1, 1, 0, AdsManager::MODE_NONE, "PL1", 8, false},
      {12, 1, 1, AdsManager::MODE_NONE, "PL1", 8, false},
      {21, 1, 1, AdsManager::MODE_NONE, "LobsterButton", 9, true},
      {41, 0, 2, AdsManager::MODE_NONE, "BURGER", 8, true},
      {61, 1, 2, AdsManager::MODE_NONE, "CAKE_BOWL", 8, false},
      {81, 1, 3, AdsManager::MODE_NONE, "CAKE_BOWL", 8, false},
      {101, 0, 3, AdsManager::MODE_NONE, "EggButton", 5, true},
      {145, 0, 3, AdsManager::MODE_NONE, "EggButton", 5, true},
      {146, 1, 0, AdsManager::MODE_BUFFET_TABLE1, "PL1", 8, false},
      {147, 1, 1, AdsManager::MODE_BUFFET_TABLE1, "LobsterButton", 9, true},
      {150, 0, 3, AdsManager::MODE_BUFFET_TABLE1, "EggButton", 5, true},
      {151, -1, 3, AdsManager::MODE_NONE, nullptr, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    LevelRecord record;
    record.level = c.level;
    play(record, "BurgerBakeryTables");
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(isShown("GamePlay" + std::to_string(k)), k == c.layout);
      EXPECT_EQ(isShown("Background" + std::to_string(k)), k == c.layout);
    }
    EXPECT_EQ(Services::recordedAudio()->musicClip(), SoundManager::instance->gamePlayMusic.at(c.musicClip));
    EXPECT_EQ(AdsManager::CURRMODE, c.mode);

    // First-band levels from 3 on also get their gol-gappa and gulab-jamun hints after 5 s.
    Tutorial& tutorial = *Tutorial::instance;
    auto asked = [&](const char* id) {
      return std::count(tutorial.requestedIds.begin(), tutorial.requestedIds.end(), id);
    };
    frames(static_cast<int>(c.hintDelay * kFramesPerSecond) - 1);
    const int hiddenBefore = tutorial.offTutorialCalls;
    if (c.hint) {
      EXPECT_EQ(asked(c.hint), 0);
    }
    frames(1);
    if (c.hint) {
      EXPECT_EQ(asked(c.hint), 1);
      EXPECT_EQ(tutorial.requestedIds.back(), c.hint);
      EXPECT_EQ(tutorial.offTutorialCalls - hiddenBefore, c.hidesFirst ? 1 : 0);
    } else {
      EXPECT_TRUE(tutorial.requestedIds.empty());
    }
  }
}

// The first band's fixed objects: the gol-gappa items from level 3, the gulab-jamun and further
// items from level 10, each with a hint 5 s in unless its tutorial was already done.
TEST_F(BandTest, FirstBandSwitchesOnItsFixedItemsByLevel) {
  struct Case {
    int level;
    bool golGappay, ghulabJamin;
    std::vector<std::string> hintsAt5s;
  };
  const Case cases[] = {
      {2, false, false, {}},
      {3, true, false, {"GG1"}},
      {10, true, true, {"GG1", "GJ"}},
      {146, true, true, {"GG1", "GJ"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    // A hint shown in an earlier case is stored as shown for good; each case starts untaught.
    Prefs::deleteKey(GameConstants::GoalGapppayReadyToturial);
    Prefs::deleteKey(GameConstants::GhulabJaminReadyToturial);
    LevelRecord record;
    record.level = c.level;
    // The curd source and the platter salad and ketchup show themselves only with their unlock keys,
    // which the levels from 10 on list.
    if (c.ghulabJamin) record.unlocks = {7, 9, 10};
    play(record);
    EXPECT_EQ(isShown("GolGappayButton"), c.golGappay);
    EXPECT_EQ(isShown("GolGapppayWater"), c.golGappay);
    EXPECT_EQ(componentOf<GolGapppayWater>("GolGapppayWater")->byDefaultUnlock, c.golGappay);
    for (const char* name :
         {"GhulabJaminButton", "GolGappayChanay", "GhulabJaminStoves", "PlatterSalad", "PlatterKetchup"})
      EXPECT_EQ(isShown(name), c.ghulabJamin) << name;
    // Level 146 gives the two buttons their taps at once; elsewhere they come with their hint.
    EXPECT_EQ(tapsOn(object("GolGappayButton")), c.level == 146);
    seconds(5);
    EXPECT_EQ(Tutorial::instance->requestedIds, c.hintsAt5s);
    EXPECT_EQ(tapsOn(object("GolGappayButton")), c.golGappay);
    EXPECT_EQ(tapsOn(object("GhulabJaminButton")), c.ghulabJamin);
  }
}

TEST_F(BandTest, ATaughtGolGappayHasItsTapsAtOnceAndNoHint) {
  storeInt(GameConstants::GoalGapppayReadyToturial, 1);
  LevelRecord record;
  record.level = 4;
  play(record);
  EXPECT_TRUE(tapsOn(object("GolGappayButton")));
  seconds(6);
  EXPECT_TRUE(Tutorial::instance->requestedIds.empty());
}

using TutorialLockTest = LevelTest;

// The first play of a tutorial level's first sub-level locks every tutorial object; later plays keep
// the scene's taps. The pause button gives every tap back.
TEST_F(TutorialLockTest, FirstPlayOfATutorialLevelLocksTheTutorialObjects) {
  LevelRecord record;
  record.level = 21;
  record.subLevel = 0;
  play(record, "SeaFood");
  EXPECT_EQ(storedInt(GameConstants::tutorialLevel1Status + "21"), 1);
  for (const auto& o : gm().objectsForTutorial) EXPECT_FALSE(tapsOn(o.get()));
  tap("PauseButton");
  for (const auto& o : gm().objectsForTutorial) EXPECT_TRUE(tapsOn(o.get()));

  play(record, "SeaFood");
  for (const auto& o : gm().objectsForTutorial) EXPECT_TRUE(tapsOn(o.get()));

  record.level = 22;  // not a tutorial level
  play(record, "SeaFood");
  for (const auto& o : gm().objectsForTutorial) EXPECT_TRUE(tapsOn(o.get()));
}

// Level 101, sub-level 0: the breakfast table's entries 0, 2 and 4 have no taps the first time ever.
TEST_F(TutorialLockTest, BreakfastTableLocksThreeObjectsTheFirstTimeOnly) {
  storeInt(GameConstants::tutorialLevel1Status + "101", 1);  // the general lock is out of the way
  LevelRecord record;
  record.level = 101;
  record.subLevel = 0;
  play(record, "SeaFood");
  for (size_t i = 0; i < gm().objectsForTutorial.size(); ++i)
    EXPECT_EQ(tapsOn(gm().objectsForTutorial[i].get()), i != 0 && i != 2 && i != 4) << i;
  EXPECT_EQ(storedInt("isTutorialDone"), 1);

  play(record, "SeaFood");
  for (const auto& o : gm().objectsForTutorial) EXPECT_TRUE(tapsOn(o.get()));
}

using UnlockTest = LevelTest;

// Every listed position stores its object's unlock key and shows it; a position the scene does not
// have is logged and skipped without stopping the others.
TEST_F(UnlockTest, ListedPositionsStoreTheObjectsKeyAndShowIt) {
  LevelRecord record;
  record.level = 2;
  record.unlocks = {0, 99, 2};
  play(record);
  EXPECT_EQ(gm().unlockItemNumber, (std::vector<int32_t>{0, 99, 2}));
  EXPECT_EQ(storedInt(GameConstants::unlockItemsStatus + "AdOn1"), 1);
  EXPECT_EQ(storedInt(GameConstants::unlockItemsStatus + "AdOn2"), 0);
  EXPECT_EQ(storedInt(GameConstants::unlockItemsStatus + "AdOn3"), 1);
  EXPECT_TRUE(isShown("AdOn1"));
  EXPECT_FALSE(isShown("AdOn2"));
  EXPECT_TRUE(isShown("AdOn3"));
}

using TargetTest = LevelTest;

// The main target is the first of coins, dishes and thumbs up that is set; the limit is a clock on a
// time level and a customer count otherwise.
TEST_F(TargetTest, MainTargetAndLimitComeFromTheRecord) {
  struct Case {
    int coins, dishes, thumbs, time;
    int task;
    const char* totalLabel;
    int warningNumber;
    const char* limitLabel;
    const char* topBar;
  };
  const Case cases[] = {
      {120, 5, 3, 0, 0, "/120", 1, "6", "topBar"},
      {0, 5, 3, 90, 1, "/5", 0, "90", "topBarClock"},
      {0, 0, 3, 0, 2, "/3", 1, "6", "topBar"},
      {0, 0, 0, 0, 0, "/0", 1, "6", "topBar"},  // no main target: nothing is shown
  };
  for (const Case& c : cases) {
    LevelRecord record;
    record.coins = c.coins;
    record.dishes = c.dishes;
    record.thumbsUp = c.thumbs;
    record.time = c.time;
    play(record);
    EXPECT_EQ(gm().currentTask, c.task);
    EXPECT_EQ(componentOf<Text>("TargetTotalText")->text(), c.totalLabel);
    EXPECT_EQ(gm().warningNumber, c.warningNumber);
    EXPECT_EQ(clockText(), c.limitLabel);
    EXPECT_EQ(clock().isTimeRunning, c.time > 0);
    EXPECT_EQ(componentOf<Image>("TopBarBase")->sprite(), c.topBar);
  }
}

// Start copies the record, re-arms the level-complete dialog, shows the wallet, gives the customers
// their patience and reports the level started.
TEST_F(TargetTest, StartCopiesTheRecordAndShowsTheWallet) {
  storeInt(GameConstants::isLevelCompleted, 1);
  ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME(1234);
  ItemsEconomy::instance->SET_GET_TOTAL_GEMS_OF_GAME(56);
  LevelRecord record;
  record.level = 12;
  record.subLevel = 2;
  record.keys = 1;
  record.customerTime = 33;
  record.sideTarget = 2;
  play(record);
  const GameManager& c = gm();
  EXPECT_EQ(c.levelNumber, 12);
  EXPECT_EQ(c.subLevelNumber, 2);
  EXPECT_EQ(c.targetLKeys, 1);
  EXPECT_EQ(c.targetLCustomerTime, 33);
  EXPECT_EQ(c.sideTarget, 2);
  EXPECT_EQ(c.totalCustomersOfLevel, 6);
  ASSERT_FALSE(pool().empty());
  for (Customer* figure : pool()) EXPECT_EQ(figure->totalTime, 33);
  EXPECT_EQ(storedInt(GameConstants::isLevelCompleted, -1), 0);
  EXPECT_EQ(componentOf<Text>("CoinsText")->text(), "1234");
  EXPECT_EQ(componentOf<Text>("GemsText")->text(), std::to_string(walletGems()));
  const auto events = designEvents();
  EXPECT_NE(std::find(events.begin(), events.end(), "level_started_12_2"), events.end());
}

// The same set-up from a level loaded through the level definitions.
TEST_F(TargetTest, ARecordLoadedFromLevelDefinitionsPlaysTheSame) {
  LevelRecord record;
  record.level = 7;
  record.subLevel = 1;
  record.time = 80;
  record.dishes = 4;
  record.coins = 0;
  record.unlocks = {1};
  record.rows = {{"A1", "D6"}, {"PL1"}, {"A2"}};
  ASSERT_TRUE(loadRecordThroughDefinitions(record));
  startLevel();
  EXPECT_EQ(gm().currentTask, 1);
  EXPECT_EQ(gm().totalCustomersOfLevel, 3);
  EXPECT_EQ(clockText(), "80");
  EXPECT_TRUE(isShown("AdOn2"));
  seconds(8);
  EXPECT_EQ(sentOrders(), (std::vector<std::vector<std::string>>{{"A1", "D6"}, {"PL1"}}));
}

using UpgradeTest = LevelTest;

// Layout 1 upgrades the lemon-drink jug, layout 0 the juice jug, the three waffle irons, the coffee
// jug and the cake maker, any other layout none of them; every manager is upgraded once.
TEST_F(UpgradeTest, TheTableLayoutPicksTheJugsToUpgrade) {
  for (int layout : {0, 1, 2}) {
    SCOPED_TRACE("layout " + std::to_string(layout));
    LevelRecord record;
    record.level = 45;
    record.gpNumber = layout;
    // The lemon-drink jug stands only in the sea-food scene.
    play(record, "SeaFood");
    EXPECT_EQ(componentOf<LemonDrinkJuicer>("LemonDrinkJuicer")->upgradeItemCalls, layout == 1 ? 1 : 0);
    play(record, "BurgerBakeryTables");
    const int zero = layout == 0 ? 1 : 0;
    EXPECT_EQ(componentOf<Juicer>("Juicer")->upgradeItemCalls, zero);
    for (const char* iron : {"WafleJuicer1", "WafleJuicer2", "WafleJuicer3"})
      EXPECT_EQ(componentOf<WafleJuicer>(iron)->upgradeItemCalls, zero) << iron;
    EXPECT_EQ(componentOf<CoffeeJuicer>("CoffeeJuicer")->upgradeItemCalls, zero);
    EXPECT_EQ(componentOf<CakeMaker>("CakeMaker")->upgradeItemCalls, zero);

    EXPECT_EQ(componentOf<StoveManager>("StoveManager")->upgradeStovesCalls, 1);
    EXPECT_EQ(componentOf<CookingItemManager>("CookingItemManager")->upgradeMeatCalls, 1);
    EXPECT_EQ(componentOf<PlateManager>("PlateManager")->upgradePlatesCalls, 1);
    EXPECT_EQ(componentOf<VegitableManager>("VegitableManager")->upgradeVegitableCalls, 1);
    EXPECT_EQ(componentOf<GlassHolderManager>("GlassHolderManager")->upgradeGlassHoldersCalls, 1);
    EXPECT_EQ(componentOf<WafleHolderManager>("WafleHolderManager")->upgradeGlassHoldersCalls, 1);
    EXPECT_EQ(componentOf<CoffeHolderManager>("CoffeHolderManager")->upgradeGlassHoldersCalls, 1);
    EXPECT_EQ(componentOf<SauceManager>("SauceManager")->upgradSauceCalls, 1);
    EXPECT_EQ(componentOf<SweetManager>("SweetManager")->upgradItemsCalls, 1);
    EXPECT_EQ(componentOf<DessertHolderManager>("DessertHolderManager")->upgradeCakeHolderCalls, 1);
  }
}

}  // namespace
}  // namespace zestoria::test
