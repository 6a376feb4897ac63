// The first-purchase hands on map level 4 with both free stove cards on the page: the steak-stove
// card's plate hand and the platter card's hand, which is the platter plates' own hand.
#include <gtest/gtest.h>

#include "upgrades/PlatterStoreUpgrade.h"
#include "upgrades/UpgradeCardFixture.h"

namespace zestoria::test {
namespace {

using Property = ItemsEconomy::Property;
using Row = UpgradeCardRow;

// Stand-ins for the stove and plate cards of the page: a free first step with its hint on level 4.
const Row kSteakStoves{.stepKey = &GameConstants::unlockPattyStoves,
                       .stepPrices = {300, 900},
                       .tutorial = {.mapLevel = 4},
                       .finishedPrice = 300,
                       .changed = Property::TIMER_OF_COOKING_PATTY_STOVE,
                       .alsoChanged = Property::TIMER_OF_BURNING_PATTY_STOVE,
                       .showsFree = true,
                       .hintDuties = Row::kCreatesHintKeys | Row::kHidesStoveHand | Row::kShowsPlateHand};
// The row stores the address of key, so callers must pass a string that outlives the row, as the
// GameConstants strings do. A temporary built from a literal would leave stepKey dangling.
Row plates(const std::string& key) {
  return {.stepKey = &key,
          .stepPrices = {500, 900},
          .tutorial = {.mapLevel = 4},
          .finishedPrice = 300,
          .changed = Property::TIMER_OF_COOKING_PATTY_STOVE,
          .alsoChanged = Property::TIMER_OF_BURNING_PATTY_STOVE,
          .hintDuties = Row::kHidesPlateHand};
}
const Row kPlates = plates(GameConstants::unlockFishChinesePlates);
const Row kPlatterPlates = plates(GameConstants::unlockPlatterPlates);

// Puts the shop in the state just before a first purchase: the stove hand is up and the two plate
// hands are down. The hands are shared objects, so one card can raise a hand that another card
// lowers.
class PlatterHandsTest : public UpgradeCardTest {
 protected:
  PlatterHandsTest() {
    // The rows above name map level 4 for their tutorial, so the current level has to match it for
    // the hints under test.
    map->levelNumber = 4;
    Prefs::setInt(GameConstants::levelNumber + "3", 1);
    GameObject* layer = engine.createObject("BuyLayer");
    shop->unlockItemDialogue = engine.createObject("BuyDialogue", layer);
    shop->dialogueInformationPart = engine.createObject("Missing", shop->unlockItemDialogue.get());
    shop->textOfInformation = shop->dialogueInformationPart->addComponent<Text>();
    stoveHand = hand("BuyStoveItemTutorial");
    plateHand = hand("PlatesHand");
    platterHand = hand("PlatterPlatesHand");
    steak = makeCard<FixtureStoveCard>("SteakStoveUpgrade", kSteakStoves);
    platter = makeCard<PlatterStoreUpgrade>("PlatterStoreUpgrade");
    platesCard = makeCard<FixtureStoveCard>("PlatesUpgrade", kPlates);
    platterPlates = makeCard<FixtureStoveCard>("PlatterPlatesUpgrade", kPlatterPlates);
    shop->BuyStoveItemTutorial = stoveHand;
    // The shop and both stove cards point at one hand object, so buying either card can take down
    // the hand that the shop put up.
    steak->BuyStoveItemTutorial = platter->BuyStoveItemTutorial = stoveHand;
    steak->BuyPlateItemTutorial = platesCard->BuyPlateItemTutorial = plateHand;
    // The platter raises this hand through one field and the platter plates lower it through
    // another. Both fields must hold the same object, or the hand would stay up after the plates
    // are bought.
    platter->BuyPlatterTutorial = platterPlates->BuyPlateItemTutorial = platterHand;
    setCoins(5000);
    // The refresh comes before the stove hand is raised, so the tests start with that hand up
    // whatever the refresh does to it.
    shop->upgradeAllITemStatus();
    stoveHand->setActive(true);  // the shop's first-purchase hand
  }
  GameObject* hand(const std::string& name) {
    GameObject* o = engine.createObject(name);
    o->setActive(false);
    return o;
  }
  // Takes the same two clicks as a player. The OK click names no card, so the click on the item
  // has to come first to pick it.
  void buy(UpgradeItems* card) {
    shop->clickOnItemForUpgrade(card->gameObject());
    shop->clickOnOkButton();
  }

  GameObject *stoveHand, *plateHand, *platterHand;
  UpgradeCard *steak, *platter, *platesCard, *platterPlates;
};

TEST_F(PlatterHandsTest, TheSteakStovesFirstLeadToThePlatesAndNeverToThePlatter) {
  EXPECT_EQ(priceText(*steak), "Free");
  EXPECT_EQ(priceText(*platter), "Free");
  buy(steak);
  EXPECT_FALSE(stoveHand->activeSelf());
  EXPECT_TRUE(plateHand->activeSelf());
  EXPECT_FALSE(platterHand->activeSelf());
  shop->upgradeAllITemStatus();  // as Play does
  EXPECT_FALSE(platterHand->activeSelf());
  // Bought second, the platter must leave its own hand down; the next test covers the platter
  // bought first.
  buy(platter);
  EXPECT_FALSE(platterHand->activeSelf());
}

TEST_F(PlatterHandsTest, ThePlattersFreeStepFirstLeadsToThePlatterPlates) {
  const int32_t coins = Prefs::getInt(GameConstants::totalCoins);
  buy(platter);
  EXPECT_EQ(Prefs::getInt(GameConstants::totalCoins), coins);  // the free step
  EXPECT_EQ(Prefs::getInt("UNLOCK_PLATTER_STOVE_1"), 1);
  EXPECT_FALSE(stoveHand->activeSelf());
  EXPECT_TRUE(platterHand->activeSelf());
  EXPECT_FALSE(plateHand->activeSelf());
  // The row lists 500 for the first step, but the hinted card offers it at 0.
  EXPECT_EQ(platterPlates->priceOfUpgrade, 0);
  EXPECT_TRUE(hintShown(*platterPlates));
  buy(platterPlates);
  EXPECT_FALSE(platterHand->activeSelf());
  EXPECT_FALSE(plateHand->activeSelf());
  // The free step counts as the first one, so the platter now asks for its second price.
  EXPECT_EQ(priceText(*platter), "8200");
}

}  // namespace
}  // namespace zestoria::test
