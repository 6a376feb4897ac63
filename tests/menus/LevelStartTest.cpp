// From the map into a level: the level buttons' tap, the target screen and the restaurant scene's
// load behind the loading screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/ItemsEconomy.h"
#include "menus/Level.h"
#include "menus/MainMenuUI.h"
#include "menus/MenuHarness.h"
#include "platform/AnalyticsService.h"
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/RecordingAdsService.h"
#include "platform/RecordingNotifications.h"
#include "platform/ScrollRect.h"
#include "rewards/StoveBoost.h"

namespace zestoria::test {
namespace {

// Notes what a label reads at every frame and when its scene goes.
class LabelProbe final : public Component {
  Z_COMPONENT(LabelProbe)
 public:
  std::vector<std::string>* seen = nullptr;
  void update() override { note(); }
  void onDestroy() override { note(); }

 private:
  void note() {
    const std::string text = gameObject()->getComponent<Text>()->text();
    if (seen->empty() || seen->back() != text) seen->push_back(text);
  }
};

class LevelStartTest : public MenuTest {
 protected:
  // A returning player on the map with energy; the buffet tables' first stars are counted already,
  // so the star total is what a test stores.
  void onTheMap(int energy = 5) {
    returningPlayer();
    Prefs::setInt("firstTimeGiveAssets", 1);
    Prefs::setInt(GameConstants::totalEnergy, energy);
    for (int n = 146; n <= 149; ++n) Prefs::setInt("GotoStarOfLevelisAdded Of" + std::to_string(n) + "1", 1);
    loadMenu();
    skipSplash();
  }
  // Opens the level; its prize wheel counts as offered already.
  static void open(int level) {
    Prefs::setInt("LevelNumber" + std::to_string(level), 1);
    if (level % 7 == 0) Prefs::setInt("LevelNumberDailyBonus" + std::to_string(level), 1);
  }
  Level& button(int level) const { return *map().level[static_cast<size_t>(level - 1)]; }
  // The record of the level's next job in the economy object, then its target screen.
  void targetScreenOf(int level, int subLevelFrom1) {
    ItemsEconomy::instance->initializeData(level, subLevelFrom1);
    map().showTargetScreen();
    stepSeconds(0.5);
  }
  static long designEvents(const std::string& name) {
    const auto& events = Services::recordedAnalytics()->events;
    return std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; });
  }
  static long adCalls(const std::string& call) {
    const auto& calls = Services::recordedAds()->calls;
    return std::count(calls.begin(), calls.end(), call);
  }
  // Two taps queued for one frame, as two fingers or a double click deliver them.
  void tapTwiceInOneFrame(const std::string& name) {
    const RectTransform& t = object(name)->transform();
    const Vec3 c = t.transformPoint({(0.5f - t.pivot().x) * t.size().x, (0.5f - t.pivot().y) * t.size().y, 0});
    ASSERT_EQ(engine.hitTest({c.x, c.y}), object(name));
    engine.tapAt({c.x, c.y});
    engine.tapAt({c.x, c.y});
    step();
  }
};

// A fresh install goes from the first scene through the picker and the consent straight into
// level 1's first job; the loading label follows the scene manager's steps and the restaurant
// replaces the menu once the load reaches 0.9, the frame that reads 100%.
TEST_F(LevelStartTest, AFirstRunReachesLevelOneBehindTheLoadingScreen) {
  engine.scenes().loadScene(kFirstScene);
  step(3);
  ASSERT_EQ(engine.scenes().activeSceneName(), kMenuScene);
  skipSplash();
  tapOnScreen("Language0");
  step();
  tapOnScreen("AcceptButton");
  ASSERT_TRUE(isShown("Loading"));

  std::vector<std::string> labels;
  object("LoadingText")->addComponent<LabelProbe>()->seen = &labels;
  int frames = 0;
  for (; frames < 10 && engine.scenes().activeSceneName() == kMenuScene; ++frames) step();
  // The layout's own "10%" first, then one step of the scene manager per frame; the restaurant
  // comes at the end of the frame that reads 100%.
  EXPECT_EQ(labels, (std::vector<std::string>{"10%", "40%", "70%", "100%"}));
  EXPECT_EQ(frames, 5);
  EXPECT_EQ(engine.scenes().activeSceneName(), "IndianTables");
  EXPECT_EQ(ItemsEconomy::instance->levelNumber, 1);
  EXPECT_EQ(ItemsEconomy::instance->subLevelNumber, 0);
  EXPECT_EQ(Prefs::getInt("LevelNumber"), 1);
  EXPECT_EQ(Prefs::getInt("SubLevelsOfResturent"), 1);
}

TEST_F(LevelStartTest, EachLevelLoadsTheSceneOfItsBand) {
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "IndianTables"},   {20, "IndianTables"},       {21, "SeaFood"},
      {40, "SeaFood"},       {41, "BurgerBakeryTables"}, {100, "BurgerBakeryTables"},
      {101, "SeaFood"},      {145, "SeaFood"},           {146, "IndianTableBuffet"},
      {147, "SeaFoodBuffet"}, {148, "BurgerBakeryTablesBuffet"}, {149, "BurgerBakeryTablesBuffet"},
      {150, "SeaFoodBuffet"}, {151, "SeaFood"}};
  for (const auto& [level, scene] : cases) EXPECT_EQ(MainMenuUI::sceneForLevel(level), scene) << level;
}

// Two presses of Play in one frame load the level once.
TEST_F(LevelStartTest, TwoPlayPressesInOneFrameStartOneLoad) {
  onTheMap();
  tapOnScreen("Level1");
  stepSeconds(0.5);
  ASSERT_TRUE(isShown("TargetScreen"));
  const long banners = adCalls("showBanner 0 1");
  tapTwiceInOneFrame("TargetPlayButton");
  step(3);
  EXPECT_EQ(adCalls("showBanner 0 1"), banners + 1);  // one loading routine
  step(5);
  EXPECT_EQ(engine.scenes().activeSceneName(), "IndianTables");
}

// A buffet table spends one ticket and sends its start event once per load, however often Play is
// pressed before the scene changes.
TEST_F(LevelStartTest, ABuffetTableSpendsOneTicketForOneLoad) {
  open(11);  // the buffet button shows
  onTheMap();
  ItemsEconomy::instance->SET_GET_TOTAL_TICKETS_OF_GAME(2 - ItemsEconomy::instance->SET_GET_TOTAL_TICKETS_OF_GAME());
  tapOnScreen("BuffetButton");
  stepSeconds(1);
  tapOnScreen("Level146");
  stepSeconds(0.5);
  ASSERT_TRUE(isShown("TargetScreenBuffet"));
  tapTwiceInOneFrame("BuffetTargetPlayButton");
  step(2);
  ASSERT_TRUE(isShown("Loading"));
  map().clickOnPlayButtonOfTargetScreen();  // a third press while the scene loads
  EXPECT_EQ(ItemsEconomy::instance->SET_GET_TOTAL_TICKETS_OF_GAME(), 1);
  EXPECT_EQ(designEvents("Endless_Start_Table1"), 1);
  step(6);
  EXPECT_EQ(engine.scenes().activeSceneName(), "IndianTableBuffet");
  EXPECT_EQ(ItemsEconomy::instance->levelNumber, 146);
  EXPECT_EQ(ItemsEconomy::instance->subLevelNumber, 1);  // the table's counted star: its second job
}

TEST_F(LevelStartTest, ABuffetTableWithoutTicketsOffersTheTicketsPopup) {
  open(11);
  Prefs::setInt("isTicket3Gifted", 1);
  onTheMap();
  tapOnScreen("BuffetButton");
  stepSeconds(1);
  tapOnScreen("Level147");
  stepSeconds(2);
  EXPECT_TRUE(isShown("TicketsPopup"));
  EXPECT_FALSE(isShown("TargetScreenBuffet"));
}

// A level's key is counted once; the last button of a world shows the stars held over those the
// next world needs, never more than those.
TEST_F(LevelStartTest, EachKeyCountsOnceAndAWorldsLastLevelShowsItsStars) {
  open(5);
  open(6);
  Prefs::setInt("GotKeyOfLevel5", 1);
  Prefs::setInt("GotoStarOfLevelisAdded Of51", 1);
  Prefs::setInt("StarValueOfResturent", 5);
  onTheMap();
  EXPECT_EQ(Prefs::getInt("KeyValueOfResturent"), 1);
  EXPECT_FALSE(isShown("Level5Key"));
  EXPECT_EQ(label("Level20Keys"), "5/22");
  map().playAnimationsOfLevel();
  EXPECT_EQ(Prefs::getInt("KeyValueOfResturent"), 1);

  Prefs::setInt("StarValueOfResturent", 30);
  map().playAnimationsOfLevel();
  EXPECT_EQ(label("Level20Keys"), "22/22");
  EXPECT_EQ(object("Level19Keys"), nullptr);
}

// A level short of stars says how many it needs, and so does one stored open but still short.
TEST_F(LevelStartTest, TooFewStarsGiveTheLockedDialog) {
  Prefs::setInt("StarValueOfResturent", 21);
  open(21);
  onTheMap();
  map().activeScrolView(1);
  object("World1")->getComponent<ScrollRect>()->setVerticalNormalizedPosition(button(21).valueOfScroll);
  step();
  EXPECT_EQ(object("Level21")->getComponent<Image>()->sprite(), "levelOpen");
  tapOnScreen("Level21");
  stepSeconds(2);
  EXPECT_TRUE(isShown("InformationDialogue"));
  EXPECT_EQ(label("InformationText"), LevelManager::lockedMessage(22, true));
  EXPECT_FALSE(isShown("TargetScreen"));
}

// Without energy only levels 121 to 124 start; the others show the message, and the reminder is
// scheduled once until a level passes the gate.
TEST_F(LevelStartTest, WithoutEnergyOnlyLevels121To124Start) {
  Prefs::setInt("StarValueOfResturent", 300);
  for (int n = 1; n <= 130; ++n) open(n);
  onTheMap(0);
  const auto reminders = [] { return Services::recordedNotifications()->calls.size(); };
  const size_t before = reminders();
  struct Case {
    int level;
    bool starts;
  };
  for (const Case c : {Case{120, false}, Case{121, true}, Case{125, false}, Case{146, false}, Case{124, true}}) {
    SCOPED_TRACE(c.level);
    const int shown = map().targetScreensShown;
    button(c.level).selectLevel();
    stepSeconds(2);
    EXPECT_EQ(map().targetScreensShown, shown + (c.starts ? 1 : 0));
    EXPECT_EQ(isShown("InformationDialogue"), !c.starts);
    map().hideTargetScreen();
    map().clickOnCrossButtonOfDialogue(object("InformationDialogue"));
    stepSeconds(1);
  }
  // 120 scheduled it, 121 passed the gate, 125 scheduled it again; 146 found it scheduled.
  EXPECT_EQ(reminders(), before + 2);
}

// The objective sentence and the level label, as the two examples and the two ends of a level read.
TEST_F(LevelStartTest, TheTargetScreenShowsTheJobItsTargetsAndItsKey) {
  onTheMap();
  ItemsEconomy& e = *ItemsEconomy::instance;
  struct Case {
    int level, subLevel, coins, dishes, time, side, key;
    std::string sentence, levelText;
    std::vector<bool> earned;
    float fill;
  };
  const std::vector<Case> cases = {
      {12, 0, 500, 0, 120, 1, 2, "Earn 500 coins in 120 seconds, No Item should BURN!", "12 - 1", {0, 0, 0}, 0},
      {13, 2, 0, 12, 0, 0, 1, "Serve 12 dishes.", "13 - 3", {1, 1, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelText);
    e.levelNumber = c.level;
    e.subLevelNumber = c.subLevel;
    e.targetCoins = c.coins;
    e.targetDishes = c.dishes;
    e.targetThumbsUp = 0;
    e.targetTime = c.time;
    e.sideTarget = c.side;
    e.keyNumber = c.key;
    map().showTargetScreen();
    stepSeconds(0.5);
    EXPECT_EQ(label("TargetSentence"), c.sentence);
    EXPECT_EQ(label("TargetLevelText"), c.levelText);
    EXPECT_EQ(isShown("TargetTimerText"), c.time > 0);
    EXPECT_EQ(object("SideTargetIcon")->getComponent<Image>()->enabled(), c.side > 0);
    for (int s = 0; s < 3; ++s) {
      EXPECT_EQ(object("TargetStar" + std::to_string(s))->getComponent<Image>()->sprite(),
                c.earned[s] ? "starEarned" : "starEmpty");
      EXPECT_EQ(object("TargetKey" + std::to_string(s))->getComponent<Image>()->enabled(), s == c.key);
    }
    EXPECT_FLOAT_EQ(object("TargetStarFill")->getComponent<Image>()->fillAmount(), c.fill);
    map().hideTargetScreen();
    step();
  }
}

// The upgrade button from level 4 while some card is unfinished, with the hand once; level 3 has
// none. The button leads to the upgrade shop, whose Continue leaves it.
TEST_F(LevelStartTest, TheUpgradeButtonShowsFromLevelFourWithTheHandOnce) {
  onTheMap();
  const Vec3 playAt = object("TargetPlayButton")->transform().localPosition();
  targetScreenOf(3, 1);
  EXPECT_FALSE(isShown("UpgradeButton"));
  EXPECT_EQ(object("TargetPlayButton")->transform().localPosition(), playAt);
  map().hideTargetScreen();
  step();

  targetScreenOf(4, 1);
  EXPECT_TRUE(isShown("UpgradeButton"));
  const Vec3 moved = object("TargetPlayButton")->transform().localPosition();
  const Vec3 place = object("PlaceOfPlayButton")->transform().localPosition();
  EXPECT_NEAR(moved.x, place.x, 0.01f);
  EXPECT_NEAR(moved.y, place.y, 0.01f);
  EXPECT_TRUE(isShown("MenuTutorialHand"));
  EXPECT_TRUE(isShown("TargetUpgradeHint"));
  tapOnScreen("UpgradeButton");
  EXPECT_FALSE(isShown("TargetScreen"));
  EXPECT_TRUE(isShown("UpgradeWindow"));
  EXPECT_FALSE(isShown("MenuTutorialHand"));
  tapOnScreen("UpgradeContinue");
  EXPECT_FALSE(isShown("UpgradeLayer"));
  EXPECT_EQ(designEvents("shop_closed_upgrades"), 1);

  targetScreenOf(4, 2);
  EXPECT_TRUE(isShown("UpgradeButton"));
  EXPECT_FALSE(isShown("MenuTutorialHand"));
  EXPECT_FALSE(isShown("TargetUpgradeHint"));
  map().hideTargetScreen();
  step();

  // From level 6 the shop's page arrow points instead of the hand.
  EXPECT_FALSE(object("UpgradeArrow")->getComponent<Animator>()->enabled());
  targetScreenOf(6, 1);
  EXPECT_TRUE(object("UpgradeArrow")->getComponent<Animator>()->enabled());
  EXPECT_FALSE(isShown("MenuTutorialHand"));
}

// A bonus level played with too few gems opens the shop and loads nothing.
TEST_F(LevelStartTest, ABonusLevelWithTooFewGemsOpensTheShop) {
  onTheMap();
  Prefs::setInt("BonusLevel", 1);
  Prefs::setInt("GemsForBunusLevelPlay", 1);
  ItemsEconomy::instance->initializeData(3, 1);
  map().showObjectiveScreen(2);
  stepSeconds(2);
  EXPECT_EQ(object("ObjectivePicture")->getComponent<Image>()->sprite(), "bonusLevelTwo");
  EXPECT_EQ(object("ObjectivePlayButton")->getComponent<Image>()->sprite(), "buttonBlue");  // the gems button
  tapOnScreen("ObjectivePlayButton");
  stepSeconds(2);
  EXPECT_TRUE(isShown("ShopDialogue"));
  EXPECT_FALSE(isShown("ObjectiveScreen"));
  EXPECT_FALSE(isShown("Loading"));
  EXPECT_EQ(engine.scenes().activeSceneName(), kMenuScene);
}

// Level 5's first target screen makes the no-burn boost free and unlocked, once.
TEST_F(LevelStartTest, LevelFiveGivesTheNoBurnBoostFreeOnce) {
  open(5);
  onTheMap();
  StoveBoost& noBurn = *object("Boost0")->getComponent<StoveBoost>();
  targetScreenOf(5, 1);
  EXPECT_TRUE(noBurn.unlocked);
  EXPECT_TRUE(noBurn.isFirstTry);
  EXPECT_EQ(noBurn.priceOfBoost, 0);
  EXPECT_TRUE(isShown("TargetBoostHint"));
  EXPECT_EQ(label("Boost0CounterText"), "+");
  EXPECT_FALSE(isShown("Boost0Lock"));
  EXPECT_FALSE(isShown("Boost1Counter"));  // instant cooking opens with level 7
  EXPECT_TRUE(isShown("Boost1Lock"));
  map().hideTargetScreen();
  step();

  targetScreenOf(5, 2);
  EXPECT_EQ(noBurn.priceOfBoost, 25);
  EXPECT_FALSE(isShown("TargetBoostHint"));
}

// Level 2 explains its objective once; the details button shows the job for 2 s.
TEST_F(LevelStartTest, LevelTwoExplainsItsObjectiveOnce) {
  onTheMap();
  targetScreenOf(2, 1);
  EXPECT_TRUE(isShown("LevelObjectivePopup"));
  tapOnScreen("TargetDetailsButton");
  EXPECT_FALSE(isShown("LevelObjectivePopup"));
  EXPECT_TRUE(isShown("TargetContent"));
  stepSeconds(2.1);
  EXPECT_FALSE(isShown("TargetContent"));
  map().hideTargetScreen();
  step();
  targetScreenOf(2, 2);
  EXPECT_FALSE(isShown("LevelObjectivePopup"));
}

}  // namespace
}  // namespace zestoria::test
