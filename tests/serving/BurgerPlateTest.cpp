// The burger plates of the first restaurant and the bun sources: burgers from the bun button and a
// patty, with their add-ons in any order under the lid, the lid's drop and its settling by a serving
// tap, and the bun clones on burger and fish plates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cooking/Fish.h"
#include "cooking/Patty.h"
#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "data/ProductsGame.h"
#include "level/AutoServeCustomerBoost.h"
#include "level/Customer.h"
#include "platform/Image.h"
#include "serving/AdOn1.h"
#include "serving/AdOn2.h"
#include "serving/AdOn3.h"
#include "serving/AdOn4.h"
#include "serving/BunManager.h"
#include "serving/FishPlate.h"
#include "serving/PattyBun.h"
#include "serving/PattyPlate.h"
#include "serving/PlatesTest.h"
#include "serving/SausagesBun.h"

namespace zestoria::test {
namespace {

using M = PlateManager;
using P = ItemsEconomy::Property;

constexpr int kFlightFrames = 39;  // 0.4 + 0.15 + 0.1 s from a match to the serving action

class BurgerPlateTest : public PlatesTest {
 protected:
  void playIndian(std::vector<std::vector<std::string>> rows = {{"A1"}}) {
    LevelRecord record;
    record.level = 5;
    record.gpNumber = 1;
    record.rows = std::move(rows);
    record.customerTime = 900;
    play(record, "IndianTables");
  }
  PattyPlate& burger(int n) { return *componentOf<PattyPlate>("PattyPlate" + std::to_string(n)); }
  // The bun button's halves on the next plate, then a cooked patty tapped on its stove.
  void burgerOnNextPlate() {
    plates().onBunSelectedCallBack();
    tapCooked(cookedOnStove<Patty>("PATTY", 20));
  }
  GameObject* tomato() { return portion<AdOn1>("VEGI_MIX_0", 4, "adon1"); }
  GameObject* lettuce() { return portion<AdOn2>("LETTUCE", 3, "adon2"); }
  GameObject* ketchup() { return portion<AdOn3>("KETCHUP", 2, "adon3"); }
  void give(GameObject* addOn) {
    if (addOn->getComponent<AdOn3>())
      gm().clickeOnSauce(addOn);
    else
      gm().clickeOnVegitable(addOn);
  }
  // A bun clone as its source makes one on a tap.
  GameObject* bunClone(bool burgerBun) {
    GameObject* source = GameObject::create(burgerBun ? "BurgerBuns" : "HotDogBunsOfTheTest");
    source->addComponent<Image>("V-P");
    Bun* bun = burgerBun ? static_cast<Bun*>(source->addComponent<PattyBun>()) : source->addComponent<SausagesBun>();
    bun->isClickable = true;
    bun->bunManager = componentOf<BunManager>("BunManager");
    bun->parent = source;
    bun->bunImages = "V-P";
    engine.deliverTap(source);
    return bun->bunObjects.get();
  }
  static std::vector<std::string> drawnFromTheBottom(const PattyPlate& p) {
    std::vector<std::string> names;
    for (GameObject* item : p.parentOfItems->children()) {
      if (item == p.top.get())
        names.push_back("lid");
      else if (item == p.baseitem.get())
        names.push_back("base");
      else if (auto* t = item->getComponent<TappingItems>())
        names.push_back(t->nameOfItem);
    }
    return names;
  }
  Customer& customerNumber(size_t n) {
    while (seated().size() <= n) frames(1);
    waitForOrder(*seated()[n]);
    return *seated()[n];
  }
};

// The add-ons join between base and lid in any order: each raised by its tag's height over the patty
// spot, and the lid drawn above them all after every one. The burger is named and priced after every
// placement as the catalogue names it.
TEST_F(BurgerPlateTest, AddOnsInEveryOrderSitUnderTheLid) {
  struct Order {
    std::vector<int> addOns;  // 0 tomato, 1 lettuce, 2 ketchup
    std::vector<std::string> drawn;
  };
  const std::vector<std::string> usual = {"base", "VEGI_MIX_0", "PATTY", "KETCHUP", "LETTUCE", "lid"};
  const Order orders[] = {
      {{0, 1, 2}, usual}, {{0, 2, 1}, usual}, {{1, 0, 2}, usual},
      {{1, 2, 0}, {"base", "VEGI_MIX_0", "PATTY", "LETTUCE", "KETCHUP", "lid"}},
      {{2, 0, 1}, usual}, {{2, 1, 0}, usual},
  };
  const float raise[] = {22, 25, 30};
  for (const Order& order : orders) {
    SCOPED_TRACE(testing::PrintToString(order.addOns));
    playIndian();
    burgerOnNextPlate();
    PattyPlate& p = burger(0);
    ASSERT_TRUE(p.isPattyAdded);
    ASSERT_TRUE(p.top && p.baseitem);
    EXPECT_EQ(drawnFromTheBottom(p), (std::vector<std::string>{"base", "PATTY", "lid"}));
    EXPECT_EQ(p.idOfProduct, "A1");
    int price = 20;
    for (int which : order.addOns) {
      GameObject* addOn = which == 0 ? tomato() : which == 1 ? lettuce() : ketchup();
      price += addOn->getComponent<TappingItems>()->priceOfItem;
      give(addOn);
      EXPECT_EQ(addOn->parent(), p.parentOfItems.get());
      EXPECT_FLOAT_EQ(addOn->transform().localPosition().y, raise[which]);
      EXPECT_EQ(p.parentOfItems->children().back(), p.top.get());
      EXPECT_EQ(p.idOfProduct, ProductsGame::instance->steakComboId(p.orderNames));
      EXPECT_EQ(p.priceOfServingItem, price);
    }
    EXPECT_EQ(p.idOfProduct, "A4");
    EXPECT_EQ(drawnFromTheBottom(p), order.drawn);
    EXPECT_FALSE(p.BunTop->activeSelf());
    EXPECT_TRUE(nearlyEqual(p.baseitem->transform().localPosition(), {0, 8, 0}, 1e-4f));
  }
}

// The first burger on plate 3 drops its lid from high up and lands it at -1.8 times the base's
// height; the second burger there gets its lid at once, at the settled height.
TEST_F(BurgerPlateTest, PlateThreeDropsItsFirstLidDeepAndTheNextAtOnce) {
  for (int n = 1; n <= 3; ++n) storeInt(GameConstants::unlockPlates + std::to_string(n), 1);
  playIndian();
  for (int n = 0; n < 3; ++n) burgerOnNextPlate();
  PattyPlate& third = burger(2);
  ASSERT_TRUE(third.isPattyAdded);
  EXPECT_EQ(third.plateNo, 2);
  EXPECT_TRUE(third.isFirstBunAdded);
  const float baseY = third.baseitem->transform().position().y;
  EXPECT_NEAR(third.top->transform().position().y, baseY * -1.8f, 0.5f);
  seconds(0.3);
  EXPECT_GT(std::abs(third.top->transform().position().y - baseY * -1.8f), 5.0f) << "the lid is dropping";
  seconds(0.5);
  EXPECT_NEAR(third.top->transform().position().y, baseY * -1.8f, 0.5f);

  // Binned, the plate comes back, and its next lid is set at once.
  tap("PattyPlate2");
  tap("PattyPlate2");
  seconds(1);
  ASSERT_FALSE(third.isMainItemPlaced);
  plates().onBunSelectedCallBack();
  tapCooked(cookedOnStove<Patty>("PATTY", 20));
  ASSERT_TRUE(third.isPattyAdded);
  const Vec3 lid = third.top->transform().position();
  EXPECT_FLOAT_EQ(lid.y, 5);
  EXPECT_FLOAT_EQ(lid.x, third.baseitem->transform().position().x);
  frames(10);
  EXPECT_EQ(third.top->transform().position(), lid);
}

// A burger served during its lid drop: the lid stops and rests in its place before the flight.
TEST_F(BurgerPlateTest, ABurgerServedMidDropFliesWithItsLidAtRest) {
  playIndian();
  Customer& customer = customerNumber(0);
  burgerOnNextPlate();
  PattyPlate& p = burger(0);
  seconds(0.2);  // on its way down
  const float baseY = p.baseitem->transform().position().y;
  ASSERT_GT(std::abs(p.top->transform().position().y - baseY * 0.7f), 5.0f);
  // Where the drop would leave it, in the holder (the flight scales the plate, not the holder).
  const float restInHolder = baseY * 0.7f - p.parentOfItems->transform().position().y;
  tap("PattyPlate0");
  ASSERT_TRUE(p.isSentToCustomer);
  EXPECT_NEAR(p.top->transform().localPosition().y, restInHolder, 0.01f);
  const Vec3 lidBefore = p.top->transform().localPosition();
  frames(10);
  EXPECT_TRUE(nearlyEqual(p.top->transform().localPosition(), lidBefore, 0.01f)) << "the drop went on";
  frames(kFlightFrames);
  EXPECT_EQ(customer.rewardOfItems, 20);
}

// A patty with no plate holding buns stays on its stove and the bun button shakes; a burger add-on
// that no plate takes shakes the bun button and the scene's patty source.
TEST_F(BurgerPlateTest, WithoutBunsOrPattyTheBurgerStationShakes) {
  playIndian();
  EXPECT_EQ(plates().PattyButton.get(), object("PattySource"));
  EXPECT_EQ(plates().BunButton.get(), object("BunButton"));
  Patty* patty = cookedOnStove<Patty>("PATTY", 20);
  tapCooked(patty);
  EXPECT_NE(patty->occupiesStove, nullptr);
  EXPECT_TRUE(plates().isAnimRunningBun);
  EXPECT_FALSE(plates().isAnimRunningPatty);
  seconds(1);
  GameObject* k = ketchup();
  give(k);
  EXPECT_TRUE(k->isDestroying());
  EXPECT_TRUE(plates().isAnimRunningBun);
  EXPECT_TRUE(plates().isAnimRunningPatty);
}

// Bun clones carry their kind's name and stored price. A burger bun is taken only while the tomato
// salad is missing: else the next burger with its patty and no tomato takes it, or it is destroyed. A
// hot-dog bun with no fish plate holding its fish is destroyed.
TEST_F(BurgerPlateTest, BunClonesGoToThePlatesTheirKindAllows) {
  storeInt(GameConstants::unlockPlates + "1", 1);
  ItemsEconomy::instance->set(P::PRICE_OF_PATTY_BUN, 6);
  ItemsEconomy::instance->set(P::PRICE_OF_HOT_DOG, 11);
  playIndian();
  burgerOnNextPlate();
  burgerOnNextPlate();
  give(tomato());  // plate 0 has its tomato now
  GameObject* first = bunClone(true);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getComponent<TappingItems>()->nameOfItem, "V-T");
  EXPECT_EQ(first->getComponent<TappingItems>()->priceOfItem, 6);
  EXPECT_EQ(first->parent(), burger(1).parentOfItems.get());
  EXPECT_EQ(first->siblingIndex(), 0);
  EXPECT_FALSE(first->getComponent<Image>()->tapTarget());
  give(tomato());
  GameObject* second = bunClone(true);
  EXPECT_TRUE(second->isDestroying());

  GameObject* hotDog = bunClone(false);
  EXPECT_EQ(hotDog->getComponent<TappingItems>()->nameOfItem, "V-P");
  EXPECT_EQ(hotDog->getComponent<TappingItems>()->priceOfItem, 11);
  EXPECT_TRUE(hotDog->isDestroying());
}

// A bun counts like an add-on: after every placement, a bun placed last included, the plate's id and
// price are the catalogue's and the sum of its items. A burger bun makes the burger "Garbage" once its
// tomato salad follows.
TEST_F(BurgerPlateTest, ABunPlacedLastNamesAndPricesThePlate) {
  ItemsEconomy::instance->set(P::PRICE_OF_HOT_DOG, 11);
  ItemsEconomy::instance->set(P::PRICE_OF_PATTY_BUN, 6);
  playIndian();
  FishPlate* fish = addPlate(&M::fishPlates, "Fish", "FISH_PLATE");
  tapCooked(cookedOnStove<Fish>("FRIED_FISH", 15));
  EXPECT_EQ(fish->idOfProduct, "F1");
  gm().clickeOnSauce(portion<AdOn4>("FISH_SAUCE", 3));
  EXPECT_EQ(fish->idOfProduct, "F2");
  bunClone(false);
  EXPECT_EQ(fish->idOfProduct, "F3");
  EXPECT_EQ(fish->idOfProduct, ProductsGame::instance->fishComboId(fish->orderNames));
  EXPECT_EQ(fish->priceOfServingItem, 15 + 3 + 11);

  burgerOnNextPlate();
  bunClone(true);
  EXPECT_EQ(burger(0).idOfProduct, "A1");
  EXPECT_EQ(burger(0).priceOfServingItem, 20 + 6);
  give(tomato());
  EXPECT_EQ(burger(0).idOfProduct, "Garbage");
}

// A fish plate takes every hot-dog bun while it holds its fish, each listed; laid before the sauce, the
// bun makes the sauce's placement an "F3".
TEST_F(BurgerPlateTest, AFishPlateTakesEveryHotDogBun) {
  playIndian();
  FishPlate* fish = addPlate(&M::fishPlates, "Fish", "FISH_PLATE");
  tapCooked(cookedOnStove<Fish>("FRIED_FISH", 15));
  bunClone(false);
  gm().clickeOnSauce(portion<AdOn4>("FISH_SAUCE", 3));
  EXPECT_EQ(fish->idOfProduct, "F3");
  EXPECT_EQ(fish->orderNames, (std::vector<std::string>{"FISH_PLATE", "FRIED_FISH", "V-P", "FISH_SAUCE"}));
  GameObject* second = bunClone(false);
  EXPECT_EQ(second->parent(), fish->parentOfItems.get());
  EXPECT_EQ(std::count(fish->orderNames.begin(), fish->orderNames.end(), "V-P"), 2);
}

// A bun that reaches a plate on its way to a customer is only held: price and (cleared) id stay, the
// plate is not offered again and is paid once, by a tap and under the boost alike, even with a second
// customer waiting for the same dish.
TEST_F(BurgerPlateTest, ABunOnAPlateOnItsWayChangesNothing) {
  for (bool boost : {false, true}) {
    SCOPED_TRACE(boost ? "under the boost" : "by a tap");
    ItemsEconomy::instance->set(P::PRICE_OF_HOT_DOG, 11);
    playIndian({{"F2"}, {"F2"}, {"A1"}, {"A1"}});
    Customer& firstFish = customerNumber(0);
    Customer& secondFish = customerNumber(1);
    Customer& firstBurger = customerNumber(2);
    Customer& secondBurger = customerNumber(3);
    FishPlate* fish = addPlate(&M::fishPlates, "Fish", "FISH_PLATE");
    if (boost) {
      componentOf<AutoServeCustomerBoost>("AutoServeButton")->isActive = true;
      gm().autoServePowerUpisActive();
      fish->isAutoServeOn = true;
    }
    tapCooked(cookedOnStove<Fish>("FRIED_FISH", 15));
    gm().clickeOnSauce(portion<AdOn4>("FISH_SAUCE", 3));
    burgerOnNextPlate();
    if (boost) {
      seconds(0.55);
    } else {
      tap("Fish");
      tap("PattyPlate0");
    }
    ASSERT_TRUE(fish->isSentToCustomer);
    ASSERT_TRUE(burger(0).isSentToCustomer);
    bunClone(false);
    // A burger bun finds the flying burger's tomato slot free.
    GameObject* burgerBun = bunClone(true);
    EXPECT_EQ(burgerBun->parent(), burger(0).parentOfItems.get());
    EXPECT_EQ(fish->idOfProduct, "");
    EXPECT_EQ(fish->priceOfServingItem, 18);
    EXPECT_EQ(burger(0).idOfProduct, "");
    EXPECT_EQ(burger(0).priceOfServingItem, 20);
    seconds(2);
    EXPECT_EQ(firstFish.rewardOfItems + secondFish.rewardOfItems, 18);
    EXPECT_EQ(firstBurger.rewardOfItems + secondBurger.rewardOfItems, 20);
  }
}

// The burger bun's upgrade: nothing without a bought patty step; with steps, the highest one's price
// and picture.
TEST_F(BurgerPlateTest, TheBurgerBunUpgradeFollowsTheHighestPattyStep) {
  playIndian();
  ItemsEconomy::instance->set(P::PRICE_OF_PATTY_BUN, 4);
  GameObject* source = GameObject::create("BurgerBuns");
  auto* bun = source->addComponent<PattyBun>();
  bun->bunImages = "plain";
  bun->upgradedBunImage = {"step1", "step2", "step3"};
  bun->upgradeItem();
  EXPECT_EQ(ItemsEconomy::instance->PRICE_OF_PATTY_BUN(), 4);
  EXPECT_EQ(bun->bunImages, "plain");

  storeInt(GameConstants::meatPattyUpgraded + "1", 1);
  storeInt(GameConstants::meatPattyUpgraded + "2", 1);
  componentOf<BunManager>("BunManager")->buns.push_back(bun);
  componentOf<BunManager>("BunManager")->upgradeBuns();
  EXPECT_EQ(ItemsEconomy::instance->PRICE_OF_PATTY_BUN(), 8);
  EXPECT_EQ(bun->bunImages, "step2");
}

}  // namespace
}  // namespace zestoria::test
