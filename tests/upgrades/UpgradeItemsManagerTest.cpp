// The shop's press and OK on cards of rows of the test's own: the unlock notice, the table
// counters, the tutorial price that the wallet cannot make negative, and OK pressed twice.
#include <gtest/gtest.h>

#include <algorithm>

#include "upgrades/UpgradeCardFixture.h"

namespace zestoria::test {
namespace {

using Property = ItemsEconomy::Property;

const UpgradeCardRow kGateTwentyOne{.gateLevel = 21,
                                    .shownLevel = 21,
                                    .stepKey = &GameConstants::unlockShashlikStoves,
                                    .stepPrices = {400, 750},
                                    .finishedPrice = 300,
                                    .changed = Property::TIMER_OF_COOKING_SHASHLIK_STOVE,
                                    .alsoChanged = Property::TIMER_OF_BURNING_SHASHLIK_STOVE};
const UpgradeCardRow kWalletTutorial{
    .stepKey = &GameConstants::unlockMandiMeatStoves,
    .stepPrices = {4300, 13700},
    .tutorial = {.mapLevel = 100, .price = UpgradeCardRow::TutorialPrice::CoinsMinus, .minus = 8},
    .finishedPrice = 300,
    .changed = Property::TIMER_OF_COOKING_DOSA_STOVE,
    .alsoChanged = Property::TIMER_OF_BURNING_DOSA_STOVE};

class UpgradeItemsManagerTest : public UpgradeCardTest {
 protected:
  UpgradeItemsManagerTest() {
    Prefs::setInt("ConsentValue", 2);
    shop->unlockItemDialogue = dialog("BuyDialogue");
    shop->infoDialogue = dialog("InfoDialogue");
    shop->infoDialogueText = shop->infoDialogue->addComponent<Text>();
    shop->dialogueInformationPart = engine.createObject("Missing", shop->unlockItemDialogue.get());
    shop->textOfInformation = shop->dialogueInformationPart->addComponent<Text>();
  }
  GameObject* dialog(const std::string& name) {
    GameObject* layer = engine.createObject(name + "Layer");
    GameObject* d = engine.createObject(name, layer);
    layer->setActive(false);
    return d;
  }
  void buy(UpgradeItems* card) {
    shop->clickOnItemForUpgrade(card->gameObject());
    shop->clickOnOkButton();
  }
  long spendEvents() {
    return std::count_if(analytics().events.begin(), analytics().events.end(),
                         [](const auto& e) { return e.name == "spend_virtual_currency"; });
  }
};

TEST_F(UpgradeItemsManagerTest, ALockedCardOpensTheUnlockNotice) {
  auto* card = makeCard<FixtureStoveCard>("ShashlikStoveUpgrade", kGateTwentyOne);
  card->updateStatusOfUpgrade();
  shop->clickOnItemForUpgrade(card->gameObject());
  EXPECT_EQ(shop->infoDialogueText->text(), "Unlock after Level 21");
  EXPECT_TRUE(shop->infoDialogue->activeInHierarchy());
  EXPECT_FALSE(shop->unlockItemDialogue->activeInHierarchy());
  shop->clickOnOkButton();  // the notice has no OK: nothing is bought
  EXPECT_EQ(Prefs::getInt(*kGateTwentyOne.stepKey + "1"), 0);
}

// Purchases are counted for the first two table layouts only.
TEST_F(UpgradeItemsManagerTest, PurchasesAreCountedByTable) {
  struct Case {
    int32_t gpNumber, table1, table2;
  };
  for (const Case c : {Case{0, 1, 0}, Case{1, 0, 1}, Case{2, 0, 0}}) {
    SCOPED_TRACE(c.gpNumber);
    Prefs::deleteAll();
    Prefs::setInt(GameConstants::levelNumber + "1", 1);
    setCoins(5000);
    economy->gpNumber = c.gpNumber;
    auto* card = makeCard<FixtureStoveCard>("Card" + std::to_string(c.gpNumber), kWalletTutorial);
    card->updateStatusOfUpgrade();
    buy(card);
    EXPECT_EQ(Prefs::getInt(GameConstants::table1UpgradeCounts), c.table1);
    EXPECT_EQ(Prefs::getInt(GameConstants::table2UpgradeCounts), c.table2);
    EXPECT_EQ(Prefs::getInt(UpgradeCard::kStoveHintFlag), 1);
  }
}

// Fewer coins than the tutorial's deduction: the step costs 0, and buying it neither adds coins nor
// lowers the coins spent.
TEST_F(UpgradeItemsManagerTest, ATutorialPriceBelowTheDeductionTakesNothing) {
  map->levelNumber = 100;
  setCoins(500);
  auto* rich = makeCard<FixtureStoveCard>("Rich", kWalletTutorial);
  rich->updateStatusOfUpgrade();
  shop->clickOnItemForUpgrade(rich->gameObject());
  EXPECT_EQ(shop->upgradeReqCoins, 492);
  shop->clickOnCrossButtn();

  setCoins(5);
  Prefs::setInt(GameConstants::SpentTotalCoins, 1000);
  rich->updateStatusOfUpgrade();
  shop->clickOnItemForUpgrade(rich->gameObject());
  EXPECT_EQ(shop->upgradeReqCoins, 0);
  EXPECT_EQ(shop->okStatus, 1);
  shop->clickOnOkButton();
  EXPECT_EQ(Prefs::getInt(*kWalletTutorial.stepKey + "1"), 1);
  EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), 5);
  EXPECT_EQ(Prefs::getInt(GameConstants::SpentTotalCoins), 1000);
}

// OK lands again while the dialog closes: the second press buys nothing.
TEST_F(UpgradeItemsManagerTest, ASecondOkOnTheClosingDialogBuysNothing) {
  setCoins(5000);
  auto* card = makeCard<FixtureStoveCard>("Card", kWalletTutorial);
  card->updateStatusOfUpgrade();
  buy(card);
  shop->clickOnOkButton();
  EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), 700);
  EXPECT_EQ(card->unlockedNumber, 2);
  EXPECT_EQ(spendEvents(), 2);  // the wallet's and the shop's for the one purchase
}

// The finished test walks the cards in order and stops at the first unfinished one.
TEST_F(UpgradeItemsManagerTest, TheFinishedTestStopsAtTheFirstUnfinishedCard) {
  EXPECT_TRUE(shop->checkIsAllItemsUpgraded());  // no cards
  auto* first = makeCard<FixtureStoveCard>("First", kWalletTutorial);
  auto* second = makeCard<FixtureStoveCard>("Second", kGateTwentyOne);
  EXPECT_FALSE(shop->checkIsAllItemsUpgraded());
  EXPECT_EQ(first->unlockedNumber, 1);
  EXPECT_EQ(second->unlockLevelNumber, 0);  // not refreshed
  Prefs::setInt(*kWalletTutorial.stepKey + "2", 1);
  Prefs::setInt(*kGateTwentyOne.stepKey + "2", 1);
  Prefs::setInt(GameConstants::levelNumber + "21", 1);
  EXPECT_TRUE(shop->checkIsAllItemsUpgraded());
  EXPECT_TRUE(second->isUpgradedComplete);
}

}  // namespace
}  // namespace zestoria::test
