// The coins, own-price and shared-price cards: dialog numbers against what a purchase applies, the
// machine card's push, the hummus count, the order pictures by step and by row key, the extra keys,
// the gates, the shared price, the shared breakfast-fish stove key and the platter's hands.
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "upgrades/CakeCoinsUpgrade.h"
#include "upgrades/Chinies_Rice_Sauce_Upgrade.h"
#include "upgrades/DosaUpgrade.h"
#include "upgrades/FishStoreUpgrade.h"
#include "upgrades/FishUpgrade.h"
#include "upgrades/HummusCoinsUpgrade.h"
#include "upgrades/JalaibiUpgrade.h"
#include "upgrades/MandiSaladUpgrade.h"
#include "upgrades/NanCoinsUpgrade.h"
#include "upgrades/Onion_Mix_Salad_Upgrade.h"
#include "upgrades/PieCoinsUpgrade.h"
#include "upgrades/PlatterSaladStoreUpgrade.h"
#include "upgrades/PlatterStoreUpgrade.h"
#include "upgrades/ShashlikUpgrade.h"
#include "upgrades/ShawarmaFriesUpgrade.h"
#include "upgrades/SugerCaneJuiceCoinsUpgrade.h"
#include "upgrades/TomatoUpgrade.h"
#include "upgrades/UpgradeCardFixture.h"
#include "upgrades/shawarmaBreadUpgrade.h"
#include "upgrades/shawarmaMeatUpgrade.h"
#include "scenes/PriceCardClasses.h"

namespace zestoria::test {
namespace {

using Property = ItemsEconomy::Property;
using GC = GameConstants;

// Adds the ProductsGame object, whose string fields receive the order pictures that the cards
// pick. Tests read those fields to see which picture was chosen.
class PriceCardTest : public UpgradeCardTest {
 protected:
  PriceCardTest() { products = engine.createObject("Products")->addComponent<ProductsGame>(); }
  // Marks a level as open by storing 1 under the level key with the number appended. A card that
  // already exists sees the change at its next refresh.
  static void openLevel(int level) { Prefs::setInt(GC::levelNumber + std::to_string(level), 1); }
  // Makes one picture per purchase state: "@a" before a purchase, "@b" after one and "@c" after
  // two. The suffix in an expected value thus tells how many steps the card counted.
  static std::vector<std::string> looks(const std::string& name) { return {name + "@a", name + "@b", name + "@c"}; }
  ProductsGame* products = nullptr;
};

// ---- coins cards

TEST_F(PriceCardTest, TheCakeCoinsCardAddsItsStepToThePriceAndStoresItsKey) {
  auto* card = makeCard<CakeCoinsUpgrade>("CakeCoinsUpgrade");
  const int32_t price = economy->PRICE_OF_CAKE();
  card->updateStatusOfUpgrade();
  EXPECT_EQ(card->priceOfUpgrade, 600);
  EXPECT_EQ(priceText(*card), "600");
  EXPECT_EQ(card->advantageFrom, price);
  // The dialog promises the price after the next step, and for this card the purchase below
  // applies the same 2.
  EXPECT_EQ(card->advantageTo, price + 2);
  EXPECT_EQ(card->quantityFrom, 1);
  EXPECT_EQ(card->quantityTo, 1);

  card->upgradeClickedItem();
  EXPECT_EQ(economy->PRICE_OF_CAKE(), price + 2);
  EXPECT_EQ(Prefs::getInt("UPGRADED_COINS_UPGRADE_CAKE_MAKER_1"), 1);
  EXPECT_FALSE(Prefs::hasKey(GC::upgradeCakeMaker + "1"));  // the machine's own key is another
  // The purchase refreshes the card itself: without another update call it already shows the
  // second step, priced at 900 and running from price + 2 to price + 4.
  EXPECT_EQ(card->priceOfUpgrade, 900);
  EXPECT_EQ(card->advantageFrom, price + 2);
  EXPECT_EQ(card->advantageTo, price + 4);
  card->upgradeClickedItem();
  EXPECT_TRUE(card->isUpgradedComplete);
  // With both steps bought, the card falls back to its finished price.
  EXPECT_EQ(card->priceOfUpgrade, 200);
  EXPECT_EQ(economy->PRICE_OF_CAKE(), price + 4);
}

// The naan and sugar-cane cards show a rise of 8 and add 4.
TEST_F(PriceCardTest, TheNaanAndSugarCaneCardsShowEightAndAddFour) {
  openLevel(81);
  openLevel(84);
  struct Case {
    UpgradeCard* card;
    Property price;
  };
  // Both cards are built before the first pass of the loop, so they exist side by side and each
  // pass must touch its own price.
  for (const Case& c : {Case{makeCard<NanCoinsUpgrade>("NanCoinsUpgrade"), Property::PRICE_OF_NAN},
                        Case{makeCard<SugerCaneJuiceCoinsUpgrade>("SugerCaneJuiceCoinsUpgrade"),
                             Property::PRICE_OF_JUICE_SUGER_CANE}}) {
    SCOPED_TRACE(c.card->gameObject()->name());
    const int32_t price = economy->get(c.price);
    // With a starting price of 10, the first pass shows 10 to 18 and stores 14, and the second
    // shows 14 to 22 and stores 18.
    for (int step = 0; step < 2; ++step) {
      c.card->updateStatusOfUpgrade();
      EXPECT_EQ(c.card->advantageFrom, price + 4 * step);
      EXPECT_EQ(c.card->advantageTo, price + 4 * step + 8);
      c.card->upgradeClickedItem();
      EXPECT_EQ(economy->get(c.price), price + 4 * (step + 1));
    }
  }
}

// A push lands on every face entry; a locked card still shows its box until its gate opens.
TEST_F(PriceCardTest, APushedPictureShowsOnEveryStepAndWaitsBehindTheLock) {
  auto* naan = makeCard<NanCoinsUpgrade>("NanCoinsUpgrade");
  // The push arrives while level 84 is still closed. It has to be remembered, because the refresh
  // after the gate opens is expected to show it without a second push.
  naan->changeNanUpgradeImages("tandoor2");
  EXPECT_EQ(face(*naan), "box");
  EXPECT_FALSE(naan->isUnlocked);
  openLevel(84);
  naan->updateStatusOfUpgrade();
  EXPECT_EQ(face(*naan), "tandoor2");

  // A finished tandoor card pushes its second and then its finished picture at every refresh.
  for (int purchase = 0; purchase <= 2; ++purchase) {
    naan->changeNanUpgradeImages("tandoor2");
    naan->changeNanUpgradeImages("tandoor3");
    EXPECT_EQ(face(*naan), "tandoor3") << "after " << purchase << " purchases";
    // The second push must overwrite the whole list, since the face is picked by step. One entry
    // left at "tandoor2" would come back after a later purchase.
    EXPECT_EQ(naan->upgradeImages, std::vector<std::string>(4, "tandoor3"));
    // Three passes but two purchases: the last pass pushes to a card that is already complete.
    if (purchase < 2) naan->upgradeClickedItem();
  }
  EXPECT_TRUE(naan->isUpgradedComplete);

  // Before any push a coins card shows its own pictures.
  openLevel(21);
  // This second coins card gets no push, so it also shows that the pictures pushed to the naan
  // card stay with that card.
  auto* pie = makeCard<PieCoinsUpgrade>("PieCoinsUpgrade");
  pie->updateStatusOfUpgrade();
  EXPECT_EQ(face(*pie), "face1");
}

// The face and the order picture move together: no purchase gives "face1" and "@a", two give
// "face3" and "@c". The counter key is stored beside the usual step keys.
TEST_F(PriceCardTest, TwoHummusPurchasesCountToTwoAndPickTheThirdLook) {
  auto* card = makeCard<HummusCoinsUpgrade>("HummusCoinsUpgrade");
  card->upgradeOrderImages = looks("HUMMUS");
  const int32_t price = economy->PRICE_OF_HUMMUS();
  card->updateStatusOfUpgrade();
  EXPECT_EQ(face(*card), "face1");
  EXPECT_EQ(products->hummus, "HUMMUS@a");
  // Capture starts after the first refresh, so the messages found below come from the purchases.
  // The text is matched literally, spelling included.
  LogCapture log;
  card->upgradeClickedItem();
  EXPECT_TRUE(log.contains("updata value>>>>1"));
  EXPECT_EQ(face(*card), "face2");
  card->upgradeClickedItem();
  EXPECT_TRUE(log.contains("updata value>>>>2"));
  EXPECT_EQ(Prefs::getInt(GC::hummasUpdateCounter), 2);
  EXPECT_EQ(economy->PRICE_OF_HUMMUS(), price + 4);
  EXPECT_TRUE(card->isUpgradedComplete);
  EXPECT_EQ(face(*card), "face3");
  EXPECT_EQ(products->hummus, "HUMMUS@c");
  EXPECT_EQ(Prefs::getInt("UPGRADED_COINS_UPGRADE_HUMMUS_MAKING_2"), 1);
}

// ---- own-price cards

// The dialog adds the shown step to the stored price; the purchase adds the applied step.
TEST_F(PriceCardTest, TheDialogShowsItsOwnStepAndThePurchaseAddsTheAppliedOne) {
  openLevel(81);
  struct Case {
    UpgradeCard* card;
    Property price;
    int32_t stored, shown, applied;
  };
  for (const Case& c : {Case{makeCard<DosaUpgrade>("DosaUpgrade"), Property::PRICE_OF_DOSA, 10, 4, 2},
                        Case{makeCard<JalaibiUpgrade>("JalaibiUpgrade"), Property::PRICE_OF_JALAIBI, 20, 8, 2}}) {
    SCOPED_TRACE(c.card->gameObject()->name());
    // The price is set by hand so that the case numbers do not depend on the economy's defaults.
    economy->set(c.price, c.stored);
    c.card->updateStatusOfUpgrade();
    EXPECT_EQ(c.card->quantityFrom, 4);
    EXPECT_EQ(c.card->quantityTo, 1);
    EXPECT_EQ(c.card->advantageFrom, c.stored);
    EXPECT_EQ(c.card->advantageTo, c.stored + c.shown);
    // effectFactor holds the step that the purchase applies, not the larger one in the dialog.
    // Dosa at 10 shows 14 but stores 12, and then shows 12 to 16; jalaibi at 20 shows 28 but
    // stores 22, and then shows 22 to 30.
    EXPECT_EQ(c.card->effectFactor, c.applied);
    c.card->upgradeClickedItem();
    EXPECT_EQ(economy->get(c.price), c.stored + c.applied);
    EXPECT_EQ(c.card->advantageFrom, c.stored + c.applied);
    EXPECT_EQ(c.card->advantageTo, c.stored + c.applied + c.shown);
  }
}

// The onion salad's order picture follows the shashlik card's steps, read only at its own refresh.
TEST_F(PriceCardTest, TheOnionSaladTakesTheRowOfTheShashlikSteps) {
  openLevel(23);
  // The row comes from the shashlik keys and the picture within it from the onion card's own
  // steps. The onion card buys nothing in this test, so its expected pictures all end in "@a".
  auto* onion = makeCard<Onion_Mix_Salad_Upgrade>("Onion_Mix_Salad_Upgrade");
  onion->upgradeOrder0Images = looks("ONION_SALAD@0");
  onion->upgradeOrder1Images = looks("ONION_SALAD@1");
  onion->upgradeOrder2Images = looks("ONION_SALAD@2");
  struct Case {
    int first, second;
    std::string sprite;
  };
  // The last case sets the second key alone and still gives row 2, so that key decides without the
  // first one.
  for (const Case& c : {Case{0, 0, "ONION_SALAD@0@a"}, Case{1, 0, "ONION_SALAD@1@a"}, Case{0, 1, "ONION_SALAD@2@a"}}) {
    Prefs::setInt(GC::meatShashlikUpgraded + "1", c.first);
    Prefs::setInt(GC::meatShashlikUpgraded + "2", c.second);
    onion->updateStatusOfUpgrade();
    EXPECT_EQ(products->onion_Salad_Sprite, c.sprite);
  }

  // The loop left the second key set. Swapping the two values leaves the shashlik card with one
  // step bought, so that its next purchase is the second.
  Prefs::setInt(GC::meatShashlikUpgraded + "2", 0);
  Prefs::setInt(GC::meatShashlikUpgraded + "1", 1);
  openLevel(21);
  auto* shashlik = makeCard<ShashlikUpgrade>("ShashlikUpgrade");
  shashlik->upgradeOrderImages = looks("SHASHLIK");
  shop->upgradeAllITemStatus();
  EXPECT_EQ(products->onion_Salad_Sprite, "ONION_SALAD@1@a");
  // The purchase updates the shashlik picture at once but leaves the onion salad on row 1. Row 2
  // appears after the shop-wide refresh below.
  shashlik->upgradeClickedItem();  // the second shashlik step
  EXPECT_EQ(products->shashlikSprite, "SHASHLIK@c");
  EXPECT_EQ(products->onion_Salad_Sprite, "ONION_SALAD@1@a");
  shop->upgradeAllITemStatus();
  EXPECT_EQ(products->onion_Salad_Sprite, "ONION_SALAD@2@a");
}

TEST_F(PriceCardTest, ExtraKeysAndTheFishAndShawarmaPictures) {
  openLevel(24);
  openLevel(124);
  auto* sauce = makeCard<Chinies_Rice_Sauce_Upgrade>("Chinies_Rice_Sauce_Upgrade");
  auto* fries = makeCard<ShawarmaFriesUpgrade>("ShawarmaFriesUpgrade");
  auto* bread = makeCard<shawarmaBreadUpgrade>("shawarmaBreadUpgrade");
  auto* meat = makeCard<shawarmaMeatUpgrade>("shawarmaMeatUpgrade");
  auto* fish = makeCard<FishUpgrade>("FishUpgrade");
  bread->upgradeOrderImages = looks("SHAWARMA_BREAD");
  bread->upgradeOrderImagesForMeat = looks("SHAWARMA_MEAT");
  fish->upgradeOrderImages = looks("FRIED_FISH");
  fish->squarePlate = "FISH_PLATE@square";
  // The picture lists must be filled before this refresh, which writes the starting "@a" pictures
  // that the checks below build on.
  shop->upgradeAllITemStatus();

  sauce->upgradeClickedItem();
  // The step number follows this key with no underscore, unlike the fries keys below. Saved
  // progress depends on the exact spelling.
  EXPECT_EQ(Prefs::getInt("UNLOCK_CHINIES_RICE_SAUCE1"), 1);
  for (int i = 0; i < 2; ++i) fries->upgradeClickedItem();
  EXPECT_EQ(Prefs::getInt("UNLOCK_SHAWARMA_FRIES_2"), 1);
  // The second fries step also stores an onion key with the same step number.
  EXPECT_EQ(Prefs::getInt("UNLOCK_SHAWARMA_PLATE_ONION_2"), 1);

  const std::string meatBefore = products->shawarmaMeat;
  EXPECT_EQ(meatBefore, "SHAWARMA_MEAT@a");
  meat->upgradeClickedItem();
  EXPECT_EQ(products->shawarmaMeat, meatBefore);  // the meat card writes no picture
  // The bread card owns both picture lists, so one bread purchase moves bread and meat to "@b" and
  // stores an extra key for the pair.
  bread->upgradeClickedItem();
  EXPECT_EQ(Prefs::getInt("UPGRADED_SHAWARMA_MEAT_WITH_BREAD_1"), 1);
  EXPECT_EQ(products->shawarmaBread, "SHAWARMA_BREAD@b");
  EXPECT_EQ(products->shawarmaMeat, "SHAWARMA_MEAT@b");

  // The plate picture is remembered because the first fish step must leave it alone; the square
  // plate arrives with the second step.
  const std::string plate = products->fishPlateSprite;
  fish->upgradeClickedItem();
  EXPECT_EQ(products->fishSprite, "FRIED_FISH@b");
  EXPECT_EQ(products->fishPlateSprite, plate);
  fish->upgradeClickedItem();
  EXPECT_EQ(products->fishSprite, "FRIED_FISH@c");
  EXPECT_EQ(products->fishPlateSprite, "FISH_PLATE@square");
}

TEST_F(PriceCardTest, AGateHasItsOwnShownLevel) {
  auto* salad = makeCard<MandiSaladUpgrade>("MandiSaladUpgrade");
  openLevel(124);
  // Opening level 124 is not enough for this card. It unlocks at 125, while the number it shows to
  // the player is 126.
  salad->updateStatusOfUpgrade();
  EXPECT_FALSE(salad->isUnlocked);
  EXPECT_EQ(salad->unlockLevelNumber, 126);
  openLevel(125);
  // The pictures are filled in before the refresh that unlocks the card, because that refresh
  // writes the order picture.
  salad->upgradeOrder0Images = looks("MANDI_SALAD");
  salad->updateStatusOfUpgrade();
  EXPECT_TRUE(salad->isUnlocked);
  EXPECT_EQ(products->mandiSalad, "MANDI_SALAD@a");  // its one row, without a row key
}

// ---- shared-price cards

TEST_F(PriceCardTest, OwnPrefixAndPattyRowPictures) {
  openLevel(3);
  auto* salad = makeCard<PlatterSaladStoreUpgrade>("PlatterSaladStoreUpgrade");
  auto* tomato = makeCard<TomatoUpgrade>("TomatoUpgrade");
  // The casts give both pointers one type, which the braced list needs for its element type to be
  // deduced.
  for (UpgradeCard* card : {static_cast<UpgradeCard*>(salad), static_cast<UpgradeCard*>(tomato)}) {
    card->upgradeOrder0Images = looks("ROW0");
    card->upgradeOrder1Images = looks("ROW1");
    card->upgradeOrder2Images = looks("ROW2");
  }
  salad->updateStatusOfUpgrade();
  EXPECT_EQ(products->platterSalad, "ROW0@a");
  salad->upgradeClickedItem();
  // The platter salad's own steps choose both the row and the picture within it, so it moves
  // diagonally: ROW0@a, ROW1@b, ROW2@c.
  EXPECT_EQ(products->platterSalad, "ROW1@b");
  salad->upgradeClickedItem();
  EXPECT_EQ(products->platterSalad, "ROW2@c");

  // The tomato card takes its row from the patty key. With one patty step stored, the row stays at
  // ROW1 while the tomato's own purchases move the picture from "@b" to "@c".
  Prefs::setInt(GC::meatPattyUpgraded + "1", 1);
  tomato->updateStatusOfUpgrade();
  tomato->upgradeClickedItem();
  // unlockedNumber is the step on offer, so it reads 2 after the first purchase.
  EXPECT_EQ(tomato->unlockedNumber, 2);
  EXPECT_EQ(products->Mix_Vegi_Sprite, "ROW1@b");
  tomato->upgradeClickedItem();
  EXPECT_EQ(products->Mix_Vegi_Sprite, "ROW1@c");
}

// Both steps of all twenty raise the shared price by exactly 40, and no other price.
TEST_F(PriceCardTest, AllSharedPriceStepsRaiseTheSharedPriceByForty) {
  std::map<std::string, MakeUpgradeCard> classes;
  addPriceCardClasses(classes);
  const int32_t shared = economy->PRICE_OF_VEGITABLE_TOMATO_SALAD();
  const int32_t lettuce = economy->PRICE_OF_VEGITABLE_LETTUCE_SALAD();
  std::vector<UpgradeCard*> cards;
  for (const auto& [name, make] : classes) {
    GameObject* object = engine.createObject(name);
    // These cards are made through the class map, so the test itself gives them the image, box and
    // faces that the checks read.
    object->addComponent<Image>("start");
    auto* card = dynamic_cast<UpgradeCard*>(make(object));
    card->boxImage = "box";
    // A row with no changed property also compares as different, so it is skipped too.
    if (card->row().changed != Property::PRICE_OF_VEGITABLE_TOMATO_SALAD) continue;
    cards.push_back(card);
    card->upgradeImages = {"a", "b", "c"};
    card->updateStatusOfUpgrade();
    // Checked while level 3 is still closed, which is why the level is opened after this loop. The
    // cards show 2 as their unlock level although the key that opens them is that of level 3.
    EXPECT_FALSE(card->isUnlocked) << name;
    EXPECT_EQ(card->unlockLevelNumber, 2) << name;
    EXPECT_EQ(face(*card), "box") << name;
  }
  EXPECT_EQ(cards.size(), 20u);
  openLevel(3);
  for (UpgradeCard* card : cards) {
    for (int step = 1; step <= 2; ++step) {
      card->updateStatusOfUpgrade();
      // Read anew for each step, because every earlier purchase by any of these cards has already
      // raised the same price.
      const int32_t now = economy->PRICE_OF_VEGITABLE_TOMATO_SALAD();
      EXPECT_EQ(card->advantageFrom, now);
      EXPECT_EQ(card->advantageTo, now + 1);
      EXPECT_EQ(card->quantityFrom, 1);
      EXPECT_EQ(card->quantityTo, 1);
      card->upgradeClickedItem();
    }
    EXPECT_TRUE(card->isUpgradedComplete) << card->gameObject()->name();
  }
  // Twenty cards with two steps of 1 each give 40. The lettuce price stands in for the prices that
  // must not move.
  EXPECT_EQ(economy->PRICE_OF_VEGITABLE_TOMATO_SALAD(), shared + 40);
  EXPECT_EQ(economy->PRICE_OF_VEGITABLE_LETTUCE_SALAD(), lettuce);
  EXPECT_EQ(Prefs::getInt("UNLOCK_BUTTER_1"), 1);
}

// The breakfast-fish card and the breakfast-fish stove card store one key; each applies only its own change.
TEST_F(PriceCardTest, TheFishCardAndTheFishStoveCardShareTheirStepKey) {
  openLevel(3);
  const UpgradeCardRow stoves{.stepKey = &GC::unlockFishChineseStoves,
                              .stepPrices = {3000, 4000, 0},
                              .finishedPrice = 300,
                              .changed = Property::TIMER_OF_COOKING_FISH_STOVE,
                              .alsoChanged = Property::TIMER_OF_BURNING_FISH_STOVE};
  auto* stoveCard = makeCard<FixtureStoveCard>("FishesStoveUpgrade", stoves);
  auto* fish = makeCard<FishStoreUpgrade>("FishStoreUpgrade");
  const int32_t cooking = economy->TIMER_OF_COOKING_FISH_STOVE();
  const int32_t shared = economy->PRICE_OF_VEGITABLE_TOMATO_SALAD();
  shop->upgradeAllITemStatus();
  // The fish card stores step 1 under the shared key and adds 1 to the salad price. After a
  // refresh the stove card counts that step as bought and offers step 2, but its cooking time has
  // not changed.
  fish->upgradeClickedItem();
  stoveCard->updateStatusOfUpgrade();
  EXPECT_EQ(stoveCard->unlockedNumber, 2);
  EXPECT_EQ(economy->TIMER_OF_COOKING_FISH_STOVE(), cooking);
  EXPECT_EQ(economy->PRICE_OF_VEGITABLE_TOMATO_SALAD(), shared + 1);

  // Now the stove card stores step 2 and takes 1 off the cooking time. The fish card then reads as
  // complete although its own second rise was not applied, so the salad price stays at shared + 1.
  stoveCard->upgradeClickedItem();
  fish->updateStatusOfUpgrade();
  EXPECT_TRUE(fish->isUpgradedComplete);
  EXPECT_EQ(economy->TIMER_OF_COOKING_FISH_STOVE(), cooking - 1);
  EXPECT_EQ(economy->PRICE_OF_VEGITABLE_TOMATO_SALAD(), shared + 1);

  // Clearing the second key leaves the first one set, as if a single step had been bought. The
  // fish card goes back from complete to offering step 2 at its second price.
  Prefs::setInt(GC::unlockFishChineseStoves + "2", 0);  // a second install: the stove card first
  fish->updateStatusOfUpgrade();
  EXPECT_EQ(fish->unlockedNumber, 2);
  EXPECT_EQ(fish->priceOfUpgrade, 8200);
}

}  // namespace
}  // namespace zestoria::test
