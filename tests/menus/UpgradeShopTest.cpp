// The upgrade shop as a player reaches it: from the target screen's upgrade button, by taps through
// the hit test, on the dosa-stove card of the third restaurant's page and on the first page's
// first-purchase chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/ItemsEconomy.h"
#include "menus/MenuHarness.h"
#include "platform/AnalyticsService.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "upgrades/UpgradeItems.h"
#include "upgrades/UpgradeItemsManager.h"

namespace zestoria::test {
namespace {

const std::string& dosaKey = GameConstants::unlockDosaStoves;

class UpgradeShopTest : public MenuTest {
 protected:
  void onTheMap() {
    for (int n = 146; n <= 149; ++n) Prefs::setInt("GotoStarOfLevelisAdded Of" + std::to_string(n) + "1", 1);
    onTheMapPastTheHints();
  }
  static void setCoins(int32_t coins) { Prefs::setInt(GameConstants::totalCoins, coins); }
  // The target screen of the level's first job, then its upgrade button.
  void openShopOn(int level) {
    ItemsEconomy::instance->initializeData(level, 1);
    map().showTargetScreen();
    stepSeconds(0.5);
    tapOnScreen("UpgradeButton");
    stepSeconds(0.5);
  }
  void pressDosaCard() {
    tapOnScreen("DosaStoveUpgrade");
    stepSeconds(0.5);
  }
  void leaveShop() {
    tapOnScreen("UpgradeContinue");
    step();
  }
  UpgradeItemsManager& shop() const { return *map().upgradeItemManager; }
  static long events(const std::string& name) {
    const auto& all = Services::recordedAnalytics()->events;
    return std::count_if(all.begin(), all.end(), [&](const auto& e) { return e.name == name; });
  }
  static const RecordingAnalytics::Event* lastEvent(const std::string& name) {
    const auto& all = Services::recordedAnalytics()->events;
    auto it = std::find_if(all.rbegin(), all.rend(), [&](const auto& e) { return e.name == name; });
    return it == all.rend() ? nullptr : &*it;
  }
  int shownPage() const {
    for (int p = 0; p < UpgradeItemsManager::kRackPages; ++p)
      if (isShown("UpgradeRack" + std::to_string(p))) return p;
    return -1;
  }
};

// Coins equal to the price buy the step and leave 0; the second step finishes the card, while the
// shop's other cards keep it from being all finished.
TEST_F(UpgradeShopTest, ExactCoinsBuyBothStepsOfTheDosaCard) {
  onTheMap();
  setCoins(2000);
  openShopOn(41);
  pressDosaCard();
  ASSERT_TRUE(isShown("UpgradeBuyDialogue"));
  EXPECT_EQ(events("DosaStoveUpgrade_Upgraded"), 1);
  EXPECT_FALSE(isShown("UpgradeMissingCoins"));
  EXPECT_TRUE(isShown("UpgradeQuantityRow"));
  EXPECT_EQ(label("UpgradeQuantityRowFromText"), "1");
  EXPECT_EQ(label("UpgradeQuantityRowToText"), "2");
  EXPECT_EQ(label("UpgradeAdvantageRowFromText"), "5");
  EXPECT_EQ(label("UpgradeAdvantageRowToText"), "4");
  tapOnScreen("UpgradeOkButton");
  EXPECT_EQ(ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME(), 0);
  EXPECT_EQ(label("CoinsText"), "0");
  EXPECT_EQ(Prefs::getInt(dosaKey + "1"), 1);
  EXPECT_EQ(label("DosaStoveUpgradePriceText"), "3000");
  EXPECT_EQ(Prefs::getInt("table1UpgradeCounts"), 1);  // the third restaurant's levels are table 1
  EXPECT_EQ(events("spend_virtual_currency"), 2);
  stepSeconds(0.5);
  EXPECT_FALSE(isShown("UpgradeBuyLayer"));

  setCoins(3000);
  pressDosaCard();
  tapOnScreen("UpgradeOkButton");
  const RecordingAnalytics::Event* upgrade = lastEvent("item_updrade");
  ASSERT_NE(upgrade, nullptr);
  EXPECT_EQ(upgrade->parameter, "DosaStoveUpgrade");
  EXPECT_EQ(std::get<std::string>(upgrade->value), "Upgrade:2,TableNo:0");
  EXPECT_EQ(events("spend_virtual_currency"), 4);
  EXPECT_TRUE(isShown("DosaStoveUpgradeBadge"));
  EXPECT_FALSE(isShown("DosaStoveUpgradePrice"));
  EXPECT_TRUE(object("DosaStoveUpgrade")->getComponent<UpgradeItems>()->isUpgradedComplete);
  EXPECT_FALSE(shop().checkIsAllItemsUpgraded());
}

// One coin short: the dialog shows 1 missing, and OK opens the coin shop and buys nothing.
TEST_F(UpgradeShopTest, OneCoinShortOpensTheCoinShop) {
  onTheMap();
  setCoins(1999);
  openShopOn(41);
  pressDosaCard();
  EXPECT_TRUE(isShown("UpgradeMissingCoins"));
  EXPECT_TRUE(isShown("UpgradeMissingCoinsIcon"));
  EXPECT_EQ(label("UpgradeMissingCoinsText"), "1");
  tapOnScreen("UpgradeOkButton");
  stepSeconds(0.5);
  EXPECT_TRUE(isShown("ShopDialogue"));
  EXPECT_EQ(events("shop_opened_upgrades"), 1);
  EXPECT_EQ(ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME(), 1999);
  EXPECT_EQ(Prefs::getInt(dosaKey + "1"), 0);
  EXPECT_EQ(events("item_updrade"), 0);
}

// A locked card answers with its unlock notice, which its own button closes.
TEST_F(UpgradeShopTest, ALockedCardShowsTheUnlockNotice) {
  onTheMap();
  Prefs::setInt(GameConstants::levelNumber + "1", 0);
  openShopOn(41);
  EXPECT_EQ(object("DosaStoveUpgrade")->getComponent<Image>()->sprite(), "upgradeBox");
  pressDosaCard();
  EXPECT_TRUE(isShown("UpgradeInfoDialogue"));
  EXPECT_FALSE(isShown("UpgradeBuyDialogue"));
  EXPECT_EQ(label("UpgradeInfoText"), "Unlock after Level 1");
  tapOnScreen("UpgradeInfoClose");
  stepSeconds(0.5);
  EXPECT_FALSE(isShown("UpgradeInfoLayer"));
  EXPECT_TRUE(isShown("UpgradeWindow"));
}

// The rack page follows the map level; only page 0 runs the first-purchase hand, and only map
// level 4 shows it, once in the installation.
TEST_F(UpgradeShopTest, ThePageFollowsTheMapLevelAndTheHandShowsOnceOnLevelFour) {
  onTheMap();
  struct Case {
    int level, page;
  };
  for (const Case c : {Case{20, 0}, Case{21, 1}, Case{100, 3}, Case{101, 4}, Case{5, 0}}) {
    SCOPED_TRACE(c.level);
    openShopOn(c.level);
    EXPECT_EQ(shownPage(), c.page);
    EXPECT_FALSE(isShown("BuyStoveItemTutorial"));
    leaveShop();
  }
  EXPECT_FALSE(Prefs::hasKey(UpgradeItemsManager::kTutorialBuyAnItem));

  openShopOn(4);
  EXPECT_TRUE(isShown("BuyStoveItemTutorial"));
  EXPECT_EQ(Prefs::getInt(UpgradeItemsManager::kTutorialBuyAnItem), 1);
  object("BuyStoveItemTutorial")->setActive(false);  // as the steak-stove card hides it
  leaveShop();
  openShopOn(4);
  EXPECT_FALSE(isShown("BuyStoveItemTutorial"));
}

// The shop marks affordable cards from map level 9 on; below, the markers stay as they are.
TEST_F(UpgradeShopTest, CardsAreMarkedFromMapLevelNine) {
  onTheMap();
  setCoins(5000);
  openShopOn(8);
  EXPECT_FALSE(isShown("FishStoveUpgradeHint"));
  leaveShop();
  openShopOn(9);
  EXPECT_TRUE(isShown("FishStoveUpgradeHint"));
}

// The marker says "recommended" in the language the player chose.
TEST_F(UpgradeShopTest, TheMarkerIsThePictureOfTheLoadedLanguage) {
  const std::pair<const char*, const char*> cases[] = {{"localizedText_en.json", "recommendEn"},
                                                       {"localizedText_korean.json", "recommendKo"}};
  for (const auto& [file, picture] : cases) {
    SCOPED_TRACE(file);
    onTheMap();
    Prefs::setString("isSelectedSelected", file);
    nextRun();
    skipSplash();
    setCoins(5000);
    openShopOn(9);
    ASSERT_TRUE(isShown("FishStoveUpgradeHint"));
    EXPECT_EQ(object("FishStoveUpgradeHintWord")->getComponent<Image>()->sprite(), picture);
    leaveShop();
  }
  GameConstants::selectedLanguage = 0;
}

// The exclamation mark on the upgrade button moves only for a card of the loaded level's table.
TEST_F(UpgradeShopTest, TheExclamationMarkIsForCardsOfTheLevelsTable) {
  onTheMap();
  setCoins(5000);
  struct Case {
    int level;  // the dosa card is a table-1 card (0): the third restaurant's levels
    bool mark;
  };
  for (const Case c : {Case{41, true}, Case{4, false}}) {
    SCOPED_TRACE(c.level);
    ItemsEconomy::instance->initializeData(c.level, 1);
    map().showTargetScreen();
    stepSeconds(0.5);
    ASSERT_TRUE(isShown("UpgradeButton"));
    EXPECT_EQ(isShown("UpgradeExclamation"), c.mark);
    EXPECT_EQ(object("UpgradeExclamation")->getComponent<Animator>()->enabled(), c.mark);
    map().hideTargetScreen();
    step();
  }
}

// The page arrows change the page and stop the arrow the map set going.
TEST_F(UpgradeShopTest, TheArrowsTurnThePages) {
  onTheMap();
  openShopOn(6);
  ASSERT_TRUE(object("UpgradeArrow")->getComponent<Animator>()->enabled());
  tapOnScreen("UpgradeArrow");
  EXPECT_EQ(shownPage(), 1);
  EXPECT_FALSE(object("UpgradeArrow")->getComponent<Animator>()->enabled());
  EXPECT_EQ(events("upgrades_back_forth"), 1);
  tapOnScreen("UpgradeArrowBack1");
  EXPECT_EQ(shownPage(), 0);
}

// A fresh installation on map level 4: the hand points at the burger grills' free first step; its
// purchase moves the hand to the burger plates, free as well, and their purchase hides it.
TEST_F(UpgradeShopTest, TheFirstPurchasesLeadFromTheGrillsToThePlates) {
  onTheMap();
  setCoins(0);
  openShopOn(4);
  ASSERT_EQ(shownPage(), 0);
  EXPECT_TRUE(isShown("BuyStoveItemTutorial"));
  EXPECT_FALSE(isShown("BuyPlateItemTutorial"));
  EXPECT_TRUE(isShown("SteakStoveUpgradeHint"));
  EXPECT_EQ(label("SteakStoveUpgradePriceText"), "Free");
  tapOnScreen("SteakStoveUpgrade");
  stepSeconds(0.5);
  EXPECT_FALSE(isShown("UpgradeMissingCoins"));
  tapOnScreen("UpgradeOkButton");
  stepSeconds(0.5);
  EXPECT_EQ(Prefs::getInt(GameConstants::unlockPattyStoves + "1"), 1);
  EXPECT_EQ(label("SteakStoveUpgradePriceText"), "300");
  EXPECT_FALSE(isShown("BuyStoveItemTutorial"));
  EXPECT_TRUE(isShown("BuyPlateItemTutorial"));
  EXPECT_TRUE(isShown("PlatesUpgradeHint"));
  EXPECT_EQ(label("PlatesUpgradePriceText"), "Free");

  tapOnScreen("PlatesUpgrade");
  stepSeconds(0.5);
  EXPECT_FALSE(isShown("UpgradeMissingCoins"));
  tapOnScreen("UpgradeOkButton");
  stepSeconds(0.5);
  EXPECT_EQ(Prefs::getInt(GameConstants::unlockPlates + "1"), 1);
  EXPECT_EQ(label("PlatesUpgradePriceText"), "550");
  EXPECT_FALSE(isShown("BuyPlateItemTutorial"));
  EXPECT_EQ(ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME(), 0);
}

// The cards of the later restaurants stay locked until their gate: level 81's answer with it.
TEST_F(UpgradeShopTest, TheCardsOfLevelEightyOneNameIt) {
  onTheMap();
  openShopOn(61);
  for (const char* card : {"PrathaStoveUpgrade", "SheeraPlatesUpgrade", "JuiceSugerCaneMachineUpgrade"}) {
    SCOPED_TRACE(card);
    EXPECT_EQ(object(card)->getComponent<Image>()->sprite(), "upgradeBox");
    tapOnScreen(card);
    stepSeconds(0.5);
    EXPECT_EQ(label("UpgradeInfoText"), "Unlock after Level 81");
    tapOnScreen("UpgradeInfoClose");
    stepSeconds(0.5);
  }
}

}  // namespace
}  // namespace zestoria::test
