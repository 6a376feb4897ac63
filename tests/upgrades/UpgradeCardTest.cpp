// The card engine on the dosa-stove card and on small rows of the test's own: the gate, the
// independent step tests, the tutorial level, the show and the purchase.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/ProductsGame.h"
#include "upgrades/DosaStoveUpgrade.h"
#include "upgrades/UpgradeCardFixture.h"

namespace zestoria::test {
namespace {

using Property = ItemsEconomy::Property;
using TutorialPrice = UpgradeCardRow::TutorialPrice;

const std::string& dosaKey = GameConstants::unlockDosaStoves;

// A three-step stove card with a free first step on map level 4 and "Free" on its first step.
const UpgradeCardRow kThreeSteps{.stepKey = &GameConstants::unlockPattyStoves,
                                 .steps = 3,
                                 .stepPrices = {300, 300, 500},
                                 .tutorial = {.mapLevel = 4},
                                 .finishedPrice = 800,
                                 .changed = Property::TIMER_OF_COOKING_PATTY_STOVE,
                                 .alsoChanged = Property::TIMER_OF_BURNING_PATTY_STOVE,
                                 .showsFree = true};

TEST_F(UpgradeCardTest, AnUnlockedCardWithNoKeysShowsStepOne) {
  auto* card = makeCard<DosaStoveUpgrade>("DosaStoveUpgrade");
  card->updateStatusOfUpgrade();
  EXPECT_TRUE(card->isUnlocked);
  EXPECT_EQ(card->unlockedNumber, 1);
  EXPECT_EQ(card->priceOfUpgrade, 2000);
  EXPECT_EQ(card->quantityFrom, 1);
  EXPECT_EQ(card->quantityTo, 2);
  EXPECT_EQ(card->advantageFrom, 5);  // the designer's dosa cooking time
  EXPECT_EQ(card->advantageTo, 4);
  EXPECT_EQ(card->effectFactor, 1);
  EXPECT_EQ(face(*card), "face1");
  EXPECT_TRUE(priceShown(*card));
  EXPECT_EQ(priceText(*card), "2000");
  EXPECT_FALSE(badgeShown(*card));
  EXPECT_FALSE(card->isUpgradedComplete);
}

// Each purchase stores its key, cooks dosas 1 s faster and lets them burn 3 s later; the second
// finishes the card.
TEST_F(UpgradeCardTest, TwoPurchasesFinishTheDosaCard) {
  auto* card = makeCard<DosaStoveUpgrade>("DosaStoveUpgrade");
  card->updateStatusOfUpgrade();
  card->upgradeClickedItem();
  EXPECT_EQ(Prefs::getInt(dosaKey + "1"), 1);
  EXPECT_EQ(economy->TIMER_OF_COOKING_DOSA_STOVE(), 4);
  EXPECT_EQ(economy->TIMER_OF_BURNING_DOSA_STOVE(), 12);
  EXPECT_EQ(card->unlockedNumber, 2);
  EXPECT_EQ(card->priceOfUpgrade, 3000);
  EXPECT_EQ(card->quantityFrom, 2);
  EXPECT_EQ(card->quantityTo, 3);
  EXPECT_EQ(card->advantageFrom, 4);
  EXPECT_EQ(card->advantageTo, 3);
  EXPECT_EQ(face(*card), "face2");
  EXPECT_EQ(priceText(*card), "3000");

  card->upgradeClickedItem();
  EXPECT_EQ(Prefs::getInt(dosaKey + "2"), 1);
  EXPECT_EQ(economy->TIMER_OF_COOKING_DOSA_STOVE(), 3);
  EXPECT_EQ(economy->TIMER_OF_BURNING_DOSA_STOVE(), 15);
  EXPECT_TRUE(card->isUpgradedComplete);
  EXPECT_EQ(card->unlockedNumber, 3);
  EXPECT_EQ(card->priceOfUpgrade, 300);
  EXPECT_EQ(face(*card), "face3");
  EXPECT_TRUE(badgeShown(*card));
  EXPECT_FALSE(priceShown(*card));
  EXPECT_FALSE(card->coinsInfoText->gameObject()->activeSelf());
  EXPECT_FALSE(card->getComponent<Button>()->interactable());
}

// The step tests do not chain: the last one that passes decides, with the numbers of the last
// step block that ran.
TEST_F(UpgradeCardTest, StepKeyTwoWithoutOneShowsFinishedWithStepOnesNumbers) {
  Prefs::setInt(dosaKey + "2", 1);
  auto* card = makeCard<DosaStoveUpgrade>("DosaStoveUpgrade");
  card->updateStatusOfUpgrade();
  EXPECT_TRUE(card->isUpgradedComplete);
  EXPECT_EQ(card->unlockedNumber, 3);
  EXPECT_EQ(card->priceOfUpgrade, 300);
  EXPECT_EQ(card->quantityFrom, 1);
  EXPECT_EQ(card->quantityTo, 2);
  EXPECT_EQ(card->advantageFrom, 5);
  EXPECT_EQ(card->advantageTo, 4);
}

// A locked card shows its box and no price, keeps its step fields, and leaves the markers alone.
TEST_F(UpgradeCardTest, ALockedCardShowsItsBoxAndChangesNothingElse) {
  map->levelNumber = 9;  // markers are due from here
  setCoins(100000);
  auto* card = makeCard<DosaStoveUpgrade>("DosaStoveUpgrade");
  card->updateStatusOfUpgrade();
  ASSERT_EQ(card->unlockedNumber, 1);
  ASSERT_TRUE(hintShown(*card));  // affordable: marked

  Prefs::setInt(GameConstants::levelNumber + "1", 0);
  card->updateStatusOfUpgrade();
  EXPECT_FALSE(card->isUnlocked);
  EXPECT_EQ(face(*card), "box");
  EXPECT_FALSE(priceShown(*card));
  EXPECT_EQ(card->unlockLevelNumber, 1);
  EXPECT_EQ(card->unlockedNumber, 1);
  EXPECT_EQ(card->priceOfUpgrade, 2000);
  EXPECT_TRUE(hintShown(*card));  // a marker pass would have hidden a locked card's marker
}

// On its tutorial level the first step shows the hint at the tutorial price; once bought, the
// same level shows the normal step-2 price and no hint. "Free" shows on step 1 whatever it costs.
TEST_F(UpgradeCardTest, TheTutorialLevelPricesStepOneAndShowsTheHint) {
  struct Case {
    int mapLevel;
    int32_t price;
    bool hint;
  };
  for (const Case c : {Case{4, 0, true}, Case{5, 300, false}}) {
    SCOPED_TRACE(c.mapLevel);
    map->levelNumber = c.mapLevel;
    auto* card = makeCard<FixtureStoveCard>("Card" + std::to_string(c.mapLevel), kThreeSteps);
    card->updateStatusOfUpgrade();
    EXPECT_EQ(card->priceOfUpgrade, c.price);
    EXPECT_EQ(hintShown(*card), c.hint);
    EXPECT_EQ(priceText(*card), "Free");
  }
  map->levelNumber = 4;
  auto* card = makeCard<FixtureStoveCard>("Bought", kThreeSteps);
  card->updateStatusOfUpgrade();
  card->upgradeClickedItem();
  EXPECT_FALSE(hintShown(*card));
  EXPECT_EQ(card->unlockedNumber, 2);
  EXPECT_EQ(card->priceOfUpgrade, 300);
  EXPECT_EQ(priceText(*card), "300");
}

TEST_F(UpgradeCardTest, AThreeStepCardAtStepThreeKeepsStepTwosNumbers) {
  Prefs::setInt(*kThreeSteps.stepKey + "1", 1);
  Prefs::setInt(*kThreeSteps.stepKey + "2", 1);
  economy->TIMER_OF_COOKING_PATTY_STOVE(6);
  auto* card = makeCard<FixtureStoveCard>("Card", kThreeSteps);
  card->updateStatusOfUpgrade();
  EXPECT_EQ(card->unlockedNumber, 3);
  EXPECT_EQ(card->priceOfUpgrade, 500);
  EXPECT_EQ(card->quantityFrom, 2);
  EXPECT_EQ(card->quantityTo, 3);
  EXPECT_EQ(card->advantageFrom, 6);
  EXPECT_EQ(card->advantageTo, 5);
  EXPECT_EQ(priceText(*card), "500");

  card->upgradeClickedItem();
  EXPECT_TRUE(card->isUpgradedComplete);
  EXPECT_EQ(card->unlockedNumber, 4);
  EXPECT_EQ(card->priceOfUpgrade, 800);
}

// A tutorial price taken from the wallet never goes below 0.
TEST_F(UpgradeCardTest, ATutorialPriceFromTheWalletIsNeverNegative) {
  const UpgradeCardRow coinsMinusEight{.stepKey = &GameConstants::unlockShawarmaMeatStove,
                                       .stepPrices = {3800, 12200},
                                       .tutorial = {.mapLevel = 100, .price = TutorialPrice::CoinsMinus, .minus = 8},
                                       .finishedPrice = 300,
                                       .changed = Property::TIMER_OF_COOKING_DOSA_STOVE,
                                       .alsoChanged = Property::TIMER_OF_BURNING_DOSA_STOVE};
  struct Case {
    int mapLevel;
    int32_t coins, price;
  };
  for (const Case c : {Case{100, 500, 492}, Case{100, 8, 0}, Case{100, 5, 0}, Case{99, 5, 3800}}) {
    SCOPED_TRACE(c.coins);
    map->levelNumber = c.mapLevel;
    setCoins(c.coins);
    auto* card = makeCard<FixtureStoveCard>("Card", coinsMinusEight);
    card->updateStatusOfUpgrade();
    EXPECT_EQ(card->priceOfUpgrade, c.price);
  }
}

// The order sprite of the current step, from the row that the row key's bought steps pick.
TEST_F(UpgradeCardTest, ARowKeyCardWritesTheOrderSpriteOfItsRowAndStep) {
  auto* products = engine.createObject("Products")->addComponent<ProductsGame>();
  const UpgradeCardRow rowKeyCard{.stepKey = &GameConstants::dosaUpgraded,
                                  .finishedPrice = 300,
                                  .orderSprite = &ProductsGame::dosaSalad,
                                  .rowKey = &GameConstants::unlockDosaPlates};
  auto* card = makeCard<FixtureStoveCard>("Card", rowKeyCard);
  card->upgradeOrder0Images = {"DOSA_SALAD", "DOSA_SALAD@1", "DOSA_SALAD@2"};
  card->upgradeOrder1Images = {"DOSA_SALAD@1", "DOSA_SALAD@2", "DOSA_SALAD@2"};
  card->upgradeOrder2Images = {"DOSA_SALAD@2", "DOSA_SALAD@2", "DOSA_SALAD@2"};
  struct Case {
    int rowKeySteps, ownSteps;
    std::string sprite;
  };
  for (const Case& c : {Case{0, 0, "DOSA_SALAD"}, Case{0, 1, "DOSA_SALAD@1"}, Case{1, 0, "DOSA_SALAD@1"},
                        Case{2, 1, "DOSA_SALAD@2"}}) {
    SCOPED_TRACE(c.sprite);
    for (int s = 1; s <= 2; ++s) Prefs::setInt(GameConstants::unlockDosaPlates + std::to_string(s), s <= c.rowKeySteps);
    Prefs::setInt(GameConstants::dosaUpgraded + "1", c.ownSteps >= 1);
    card->updateStatusOfUpgrade();
    EXPECT_EQ(products->dosaSalad, c.sprite);
    EXPECT_NE(std::find(products->spriteLists.begin(), products->spriteLists.end(), c.sprite),
              products->spriteLists.end());
  }
}

// The first stove purchase leads to the plate hand once; the stove hand hides at every refresh.
TEST_F(UpgradeCardTest, TheHintFlagsShowThePlateHandOnceAfterAStovePurchase) {
  UpgradeCardRow steak = kThreeSteps;
  steak.hintDuties = UpgradeCardRow::kCreatesHintKeys | UpgradeCardRow::kHidesStoveHand | UpgradeCardRow::kShowsPlateHand;
  auto* card = makeCard<FixtureStoveCard>("Card", steak);
  GameObject* stoveHand = engine.createObject("StoveHand");
  GameObject* plateHand = engine.createObject("PlateHand");
  plateHand->setActive(false);
  card->BuyStoveItemTutorial = stoveHand;
  card->BuyPlateItemTutorial = plateHand;

  card->updateStatusOfUpgrade();
  EXPECT_TRUE(Prefs::hasKey(UpgradeCard::kStoveHintFlag));
  EXPECT_EQ(Prefs::getInt(UpgradeCard::kPlateHintFlag, -1), 0);
  EXPECT_FALSE(stoveHand->activeSelf());
  EXPECT_FALSE(plateHand->activeSelf());

  Prefs::setInt(UpgradeCard::kStoveHintFlag, 1);  // the shop's mark of a purchase
  Prefs::setInt(GameConstants::levelNumber + "1", 0);  // locked cards do it too
  card->updateStatusOfUpgrade();
  EXPECT_TRUE(plateHand->activeSelf());
  EXPECT_EQ(Prefs::getInt(UpgradeCard::kPlateHintFlag), 1);
  plateHand->setActive(false);
  card->updateStatusOfUpgrade();
  EXPECT_FALSE(plateHand->activeSelf());
}

}  // namespace
}  // namespace zestoria::test
