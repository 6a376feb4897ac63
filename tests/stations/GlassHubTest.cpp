// The jug stations of the shipped scenes and their hubs: the lemon drink in the sea-food kitchen
// (layout 1), the mugs and waffles in the bakery (layout 1), the breakfast juice, coffee, soup,
// waffles and mugs in the breakfast kitchen (layout 0). Rows fill one item at a time, served items
// wait for the running fill, the soup button fills one bowl per press, the irons cook on a tap,
// tutorial steps come their seconds after a tap or a serve, and no item is paid twice, filled while
// unbought or served while unbought. Soda glasses park on hand-built holders, in place of the
// scene's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/Customer.h"
#include "level/LevelHarness.h"
#include "level/Tutorial.h"
#include "platform/Image.h"
#include "services/AdsManager.h"
#include "stations/CoffeHolderManager.h"
#include "stations/CoffeeJuicer.h"
#include "stations/GlassHolderManager.h"
#include "stations/GlassHolder_Soda.h"
#include "stations/Glass_Soda.h"
#include "stations/JugGlass.h"
#include "stations/Juicer.h"
#include "stations/LemonDrinkJuicer.h"
#include "stations/SoupGlass.h"
#include "stations/WafleJuicer.h"

namespace zestoria::test {
namespace {

constexpr int kFill = 2;
// A tween chain may end up to a frame late per link.
constexpr double kSlack = 0.15;
// 0.4 s of pauses, the fill, the jug's last 0.1 s turn.
constexpr double kEachFill = 0.5 + kFill;

class GlassHubTest : public LevelTest {
 protected:
  // The shipped level's scene with slots 1 and 2 of each key bought, the stored fill time kFill and
  // customers who wait long.
  void playAt(int level, const std::string& scene, std::vector<const std::string*> boughtKeys,
              std::vector<std::vector<std::string>> rows = {{"E1"}}) {
    ItemsEconomy::instance->set(ItemsEconomy::Property::TIMER_OF_JUICER, kFill);
    for (const std::string* key : boughtKeys)
      for (const char* slot : {"1", "2"}) storeInt(*key + slot, 1);
    LevelRecord record;
    record.level = level;
    record.gpNumber = level > 40 ? 0 : 1;  // as the bands store it
    record.rows = std::move(rows);
    record.customerTime = 900;
    play(record, scene);
    closeGirlPopup();
  }
  JugGlass& item(const std::string& name) const {
    JugGlass* g = componentOf<JugGlass>(name);
    EXPECT_NE(g, nullptr) << name;
    return *g;
  }
  GlassHolderManager& hub() const { return *gm().glassHolderManager; }
  static bool visible(const JugGlass& g) {
    return g.gameObject()->activeInHierarchy() && g.gameObject()->transform().localScale() == Vec3::one();
  }
  static size_t requested(const std::string& id) {
    const auto& ids = Tutorial::instance->requestedIds;
    return static_cast<size_t>(std::count(ids.begin(), ids.end(), id));
  }
  // A tap on the full item for the customer waiting for it; returns once it is back in its slot.
  void serveByTap(const std::string& name, const std::string& id) {
    ASSERT_TRUE(waitFor([&] { return someoneWaitsFor(id); })) << "nobody came for " << id;
    ASSERT_TRUE(waitFor([&] { return item(name).isFilled; }, 20)) << name << " was never filled";
    tapOnScreen(name);
    ASSERT_TRUE(item(name).isSentToCustomer) << id << " was not taken";
    ASSERT_TRUE(waitFor([&] { return !item(name).isSentToCustomer; }, 5));
  }
  // Runs frames until every named item is full (at most 30 s); the level time each one filled at.
  std::vector<double> fillTimes(const std::vector<std::string>& names,
                                const std::function<void()>& eachFrame = [] {}) {
    std::vector<double> at(names.size(), -1);
    while (std::count(at.begin(), at.end(), -1.0) > 0 && levelTime() < 30) {
      frames(1);
      eachFrame();
      for (size_t i = 0; i < names.size(); ++i)
        if (at[i] < 0 && item(names[i]).isFilled) at[i] = levelTime();
    }
    return at;
  }
};

// From level start the lemon jug fills its three glasses one after another, each staying in view
// while it fills. Two glasses served in turn: the first is refilled at once, the second's scan finds
// the jug busy, and the scan at the end of the running fill takes it.
TEST_F(GlassHubTest, ALemonRowFillsOneGlassAtATimeAndAServedGlassWaitsForTheRunningFill) {
  playAt(25, "SeaFood", {&GameConstants::unlockLemonJuiceGlasses}, {{"D6"}, {"D6"}});
  const std::vector<std::string> row = {"LemonGlass0", "LemonGlass1", "LemonGlass2"};
  const std::vector<double> at = fillTimes(row, [&] {
    for (const std::string& name : row) ASSERT_TRUE(visible(item(name))) << name << " left the view while filling";
  });
  for (size_t i = 0; i < row.size(); ++i)
    EXPECT_NEAR(at[i], kEachFill * static_cast<double>(i + 1), kSlack * static_cast<double>(i + 1)) << row[i];
  seconds(0.2);
  const LemonDrinkJuicer& jug = *gm().lemonDrinkJuicer;
  EXPECT_FALSE(jug.isWorking);
  EXPECT_EQ(jug.placeJugOnOriginalPlaceCalls, 1);

  serveByTap("LemonGlass0", "D6");
  EXPECT_TRUE(jug.isWorking) << "the served glass is not refilled at once";
  serveByTap("LemonGlass1", "D6");
  EXPECT_FALSE(item("LemonGlass1").isFilled);
  const std::vector<double> refilled = fillTimes({"LemonGlass0", "LemonGlass1"}, [&] {
    ASSERT_TRUE(item("LemonGlass0").isFilled || !item("LemonGlass1").isFilled) << "two fills overlap";
  });
  EXPECT_NEAR(refilled[1] - refilled[0], kEachFill, kSlack);
}

// A mug served while the jug fills another comes back invisible and stays so until the jug has
// filled it in its turn; the full row then puts back the coffee jug, and only the coffee jug.
TEST_F(GlassHubTest, AServedMugStaysInvisibleUntilTheJugReachesIt) {
  playAt(61, "BurgerBakeryTables", {&GameConstants::unlockCoffeeMugsAdOn}, {{"D2"}, {"D2"}});
  fillTimes({"CoffeeMug0", "CoffeeMug1", "CoffeeMug2"});
  seconds(0.2);  // the last scan puts the jug back
  const CoffeeJuicer& jug = *gm().coffeejuicer;
  const int coffeePutBacks = jug.placeJugOnOriginalPlaceCalls;
  const int juicePutBacks = gm().juicer->placeJugOnOriginalPlaceCalls;

  serveByTap("CoffeeMug0", "D2");
  serveByTap("CoffeeMug1", "D2");
  JugGlass& waiting = item("CoffeeMug1");
  EXPECT_EQ(waiting.gameObject()->transform().localScale(), Vec3::all(0));
  fillTimes({"CoffeeMug0", "CoffeeMug1"}, [&] {
    if (!waiting.isFilled) {
      ASSERT_EQ(waiting.gameObject()->transform().localScale(), Vec3::all(0));
    }
  });
  seconds(0.6);
  EXPECT_EQ(waiting.gameObject()->transform().localScale(), Vec3::one());
  EXPECT_EQ(jug.placeJugOnOriginalPlaceCalls, coffeePutBacks + 1);
  EXPECT_EQ(gm().juicer->placeJugOnOriginalPlaceCalls, juicePutBacks);
}

// Every tap on a breakfast juice glass, served or not, asks for the breakfast coffee step 7 s later.
TEST_F(GlassHubTest, EveryTapOnABreakfastJuiceGlassAsksForTheCoffeeStep7sLater) {
  playAt(115, "SeaFood", {});
  tapOnScreen("BreakFastGlass0");
  seconds(2);
  tapOnScreen("BreakFastGlass0");
  seconds(7 - 2 - kSlack);
  EXPECT_EQ(requested("D4Drink"), 0u);
  seconds(2 * kSlack);
  EXPECT_EQ(requested("D4Drink"), 1u);
  seconds(2);
  EXPECT_EQ(requested("D4Drink"), 2u);
}

struct NextStepCase {
  const char* name;
  int level;
  const char* scene;
  const char* item;
  const char* id;
  const char* step;
  double delay;
  bool soupShown;
  size_t asked;
};
void PrintTo(const NextStepCase& c, std::ostream* os) { *os << c.name; }

class NextStepTest : public GlassHubTest, public ::testing::WithParamInterface<NextStepCase> {};

// A served lemon drink asks for the soup step 6.5 s later, but only where soup bowls are shown; a
// served mug asks for the waffle step 5 s later.
TEST_P(NextStepTest, AServedDrinkAsksForTheNextStepLater) {
  const NextStepCase& c = GetParam();
  playAt(c.level, c.scene, {}, {{c.id}});
  if (!c.soupShown) object("SoupStation")->setActive(false);
  serveByTap(c.item, c.id);
  seconds(c.delay - kSlack);  // counted from the serving action, at the end of the flight
  EXPECT_EQ(requested(c.step), 0u);
  seconds(2 * kSlack);
  EXPECT_EQ(requested(c.step), c.asked);
}

INSTANTIATE_TEST_SUITE_P(
    Drinks, NextStepTest,
    ::testing::Values(NextStepCase{"LemonBesideSoup", 25, "SeaFood", "LemonGlass0", "D6", "Soup", 6.5, true, 1},
                      NextStepCase{"LemonWithoutSoup", 25, "SeaFood", "LemonGlass0", "D6", "Soup", 6.5, false, 0},
                      NextStepCase{"Mug", 61, "BurgerBakeryTables", "CoffeeMug0", "D2", "W1", 5, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// One press of the soup button fills the first empty bowl in a fixed 3 s; a press during it starts
// nothing; a press after it fills the next bowl; an unbought bowl is never picked. Each press asks
// for the soup step 3 s later.
TEST_F(GlassHubTest, TheSoupButtonFillsOneBowlPerPress) {
  AdsManager::CURRMODE = AdsManager::MODE_NONE;
  storeInt(GameConstants::unlockSoupGlasses + "1", 1);
  playAt(115, "SeaFood", {});
  ItemsEconomy::instance->set(ItemsEconomy::Property::TIMER_OF_JUICER, 9);  // no stored time reaches the pot
  JugGlass& bowl0 = item("SoupBowl0");
  JugGlass& bowl1 = item("SoupBowl1");
  ASSERT_TRUE(item("SoupBowl2").isLocked);

  tapOnScreen("SoupButton");
  seconds(1);
  tapOnScreen("SoupButton");
  EXPECT_FALSE(static_cast<SoupGlass&>(bowl1).isWorking);
  seconds(2 - kSlack);
  EXPECT_FALSE(bowl0.isFilled);
  EXPECT_EQ(requested("SoupClickable"), 0u);
  seconds(0.1 + 2 * kSlack);
  EXPECT_TRUE(bowl0.isFilled);
  EXPECT_EQ(requested("SoupClickable"), 1u);

  tapOnScreen("SoupButton");
  seconds(3.1 + kSlack);
  EXPECT_TRUE(bowl1.isFilled);
  tapOnScreen("SoupButton");
  seconds(3.5);
  EXPECT_FALSE(item("SoupBowl2").isFilled);
  AdsManager::CURRMODE = -1;
}

// Regression: on a buffet table the press's refresh of the first idle bowl emptied a full bowl, so
// its soup was poured again and the second bowl never used.
TEST_F(GlassHubTest, OnABuffetTableAFullBowlStaysFull) {
  storeInt(GameConstants::unlockSoupGlasses + "1", 1);
  playAt(115, "SeaFood", {});
  AdsManager::CURRMODE = AdsManager::MODE_BUFFET_TABLE1;
  tapOnScreen("SoupButton");
  seconds(3.5);
  ASSERT_TRUE(item("SoupBowl0").isFilled);
  tapOnScreen("SoupButton");
  EXPECT_TRUE(item("SoupBowl0").isFilled);
  seconds(3.5);
  EXPECT_TRUE(item("SoupBowl1").isFilled);
  AdsManager::CURRMODE = -1;
}

// A tap on a raw waffle closes its iron and cooks it: with a stored time of 4 s it is ready 5 s after
// the pour starts and shown cooked on the open iron; a second tap while it cooks changes nothing.
TEST_F(GlassHubTest, AWaffleCooksOnATap) {
  playAt(115, "SeaFood", {});
  ItemsEconomy::instance->set(ItemsEconomy::Property::TIMER_OF_WAFLE, 4);
  JugGlass& waffle = item("Wafle0");
  const WafleJuicer& iron = *gm().waflejuicer1;
  GameObject* shown = waffle.gameObject()->child(0);
  ASSERT_TRUE(shown->activeSelf()) << "the raw waffle is not shown at level start";
  EXPECT_EQ(shown->getComponent<Image>()->sprite(), "wafleRaw");

  tapOnScreen("Wafle0");
  EXPECT_TRUE(iron.isWorking);
  EXPECT_FALSE(shown->activeSelf());
  EXPECT_EQ(componentOf<Image>("WafleJuicer1")->sprite(), "wafleIronClosed");
  seconds(2);
  tapOnScreen("Wafle0");
  EXPECT_FALSE(gm().waflejuicer2->isWorking);
  seconds(0.4 + 5 - 2 - kSlack);
  EXPECT_FALSE(waffle.isFilled);
  seconds(2 * kSlack);
  EXPECT_TRUE(waffle.isFilled);
  seconds(0.1 + kSlack);
  EXPECT_FALSE(iron.isWorking);
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_EQ(shown->getComponent<Image>()->sprite(), "wafleCooked");
  EXPECT_EQ(componentOf<Image>("WafleJuicer1")->sprite(), "wafleIron3");
}

struct FamilyCase {
  const char* name;
  int level;
  const char* scene;
  const char* first;  // the row's first item; the second is named with 1 for 0
  const char* id;
  const char* makeTap;  // what makes the item, when its jug does not refill by itself
};
void PrintTo(const FamilyCase& c, std::ostream* os) { *os << c.name; }

std::string second(const char* first) {
  std::string name = first;
  name.back() = '1';
  return name;
}

const FamilyCase kFamilies[] = {
    // The rows that refill by themselves come first.
    {"LemonDrink", 25, "SeaFood", "LemonGlass0", "D6", nullptr},
    {"BreakfastJuice", 115, "SeaFood", "BreakFastGlass0", "D3", nullptr},
    {"BreakfastCoffee", 115, "SeaFood", "BreakFastCup0", "D4", nullptr},
    {"CoffeeMug", 115, "SeaFood", "CoffeeMug0", "D2", nullptr},
    {"Soup", 115, "SeaFood", "SoupBowl0", "S1", "SoupButton"},
    {"Waffle", 115, "SeaFood", "Wafle0", "W1", "Wafle0"},
};
constexpr size_t kRefillingRows = 4;

class FamilyTest : public GlassHubTest, public ::testing::WithParamInterface<FamilyCase> {};
class UnboughtTest : public FamilyTest {};

// Regression: an item on its way to a customer took a second tap or an automatic pass and named its
// product again, so it was paid twice. Two customers want it; a tap sends it to the first, and
// neither a second tap nor the passes during the flight reach the second customer.
TEST_P(FamilyTest, AnItemOnItsWayIsPaidOnce) {
  const FamilyCase& c = GetParam();
  playAt(c.level, c.scene, {}, {{c.id}, {c.id}});
  ASSERT_TRUE(waitFor([&] { return seated().size() == 2 && someoneWaitsFor(c.id); }));
  for (Customer* customer : seated()) waitForOrder(*customer);
  if (c.makeTap) tapOnScreen(c.makeTap);
  JugGlass& sent = item(c.first);
  ASSERT_TRUE(waitFor([&] { return sent.isFilled; }, 20));
  seconds(0.8);
  const int servedBefore = storedInt(GameConstants::dishServingCounter);
  tapOnScreen(c.first);
  ASSERT_TRUE(sent.isSentToCustomer);
  sent.isAutoServeOn = true;
  sent.onPointerClick();
  gm().serveReadyItems();
  gm().coffeeHolderManager->serveAutoGlassOfJug();
  ASSERT_TRUE(waitFor([&] { return !sent.isSentToCustomer; }, 5));
  EXPECT_EQ(storedInt(GameConstants::dishServingCounter), servedBefore + 1);
  EXPECT_TRUE(someoneWaitsFor(c.id)) << "the second customer was served by the same item";
}

// Regression: the fill requests and the passes ignored an item's lock, so an unbought glass, mug or
// cup was filled and served. With slot 1 unbought its item is never filled, not even when the jug is
// asked for it directly, and left full by the scene it is not served.
// The soup bowls and waffles are filled only on a press or a tap, which pick no unbought item (the
// soup button's case above; an unbought waffle is hidden).
TEST_P(UnboughtTest, AnUnboughtItemIsNeitherFilledNorServed) {
  const FamilyCase& c = GetParam();
  playAt(c.level, c.scene, {}, {{c.id}});
  JugGlass& locked = item(second(c.first));
  ASSERT_TRUE(locked.isLocked);
  seconds(3 * kEachFill);
  EXPECT_FALSE(locked.isFilled);
  locked.upgradeItem();  // the refresh's fill request, as at level start
  seconds(kEachFill + 1);  // the breakfast coffee jug pauses 0.6 s
  EXPECT_FALSE(locked.isFilled);

  ASSERT_TRUE(waitFor([&] { return someoneWaitsFor(c.id); }));
  locked.isFilled = true;
  locked.isAutoServeOn = true;
  gm().serveReadyItems();
  gm().coffeeHolderManager->serveAutoGlassOfJug();
  EXPECT_FALSE(locked.isSentToCustomer);
  EXPECT_TRUE(someoneWaitsFor(c.id));
}

INSTANTIATE_TEST_SUITE_P(Families, FamilyTest, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Families, UnboughtTest, ::testing::ValuesIn(kFamilies, kFamilies + kRefillingRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct SodaCase {
  const char* name;
  bool firstLocked, firstFree, secondFree;
  int parkedOn;  // -1: the glass is destroyed
};

class SodaPlacingTest : public GlassHubTest, public ::testing::WithParamInterface<SodaCase> {};

TEST_P(SodaPlacingTest, TheFirstFreeUnlockedHolderTakesTheGlass) {
  const SodaCase& c = GetParam();
  playAt(115, "SeaFood", {});
  std::vector<GlassHolder_Soda*> holders;
  hub().sodaGlassHolders.clear();
  for (int i = 0; i < 2; ++i) {
    holders.push_back(GameObject::create("Holder" + std::to_string(i))->addComponent<GlassHolder_Soda>());
    hub().sodaGlassHolders.push_back(holders.back());
  }
  holders[0]->isLocked = c.firstLocked;
  holders[0]->isFree = c.firstFree;
  holders[1]->isFree = c.secondFree;
  GameObject* soda = GameObject::create("Soda");
  soda->addComponent<Glass_Soda>();
  const Ref<GameObject> sodaRef(soda);
  hub().placeSodaGlassOnTable(soda);
  frames(2);
  if (c.parkedOn < 0) {
    EXPECT_FALSE(sodaRef.alive());
    return;
  }
  EXPECT_EQ(holders[c.parkedOn]->glassOnPlace.get(), soda);
  EXPECT_FALSE(holders[c.parkedOn]->isFree);
  EXPECT_EQ(soda->getComponent<Glass_Soda>()->glassHolder.get(), holders[c.parkedOn]);
}

INSTANTIATE_TEST_SUITE_P(Holders, SodaPlacingTest,
                         ::testing::Values(SodaCase{"FirstOpen", false, true, true, 0},
                                           SodaCase{"FirstLocked", true, true, true, 1},
                                           SodaCase{"BothBusy", false, false, false, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zestoria::test
