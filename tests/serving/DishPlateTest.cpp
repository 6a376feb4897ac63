// The plate kind design on the prawn and dosa plates of the scenes: what a plate is called and costs
// after every placed item, serving, the double tap to the bin, the auto-serve offer and the unlock.
#include <gtest/gtest.h>

#include <functional>

#include "cooking/Dosa.h"
#include "cooking/Ghinga.h"
#include "data/ProductsGame.h"
#include "level/AutoServeCustomerBoost.h"
#include "level/Customer.h"
#include "platform/Image.h"
#include "serving/AdOn1_2.h"
#include "serving/AdOn3_2.h"
#include "serving/DosaPlate.h"
#include "serving/GhingaSaladAdOn.h"
#include "serving/GhinghaOrangesAdOn.h"
#include "serving/GhinghaPlate.h"
#include "serving/PlatesTest.h"

namespace zestoria::test {
namespace {

// 0.4 + 0.15 + 0.1 s of tweens from a customer's match to the serving action.
constexpr int kFlightFrames = 39;
constexpr int kBinFlightFrames = 18;  // 0.3 s
constexpr int kResetFrames = 18;      // 0.3 s hidden at home

// ---- Naming and pricing, placement by placement

struct Placement {
  bool vegetable;  // an add-on through the vegetable entry, else the sauce entry
  std::function<GameObject*(PlatesTest&)> make;
  const char* id;  // the product id after it
};

struct DishCase {
  const char* name;
  const char* scene;
  int level;
  int gpNumber;  // the table layout that holds the plates
  const char* plate;
  std::function<CookingItem*(PlatesTest&)> main;
  const char* idAfterMain;
  std::vector<Placement> addOns;
  std::vector<std::string> names;     // the order list at the end
  std::vector<std::string> children;  // the contents from the bottom up, by order name
};

void PrintTo(const DishCase& c, std::ostream* os) { *os << c.name; }

Placement oranges(const char* id) {
  return {true, [](PlatesTest& t) { return t.portion<GhinghaOrangesAdOn>("LOBSTER_ORANGES", 25, "adon1"); }, id};
}
Placement prawnSalad(const char* id) {
  return {true, [](PlatesTest& t) { return t.portion<GhingaSaladAdOn>("LOBSTER_SALAD", 10, "adon2"); }, id};
}
Placement dosaSalad(const char* id) {
  return {true, [](PlatesTest& t) { return t.portion<AdOn1_2>("DOSA_SALAD", 12); }, id};
}
Placement dosaSauce(const char* id) {
  return {false, [](PlatesTest& t) { return t.portion<AdOn3_2>("DOSA_SAUCE", 8); }, id};
}
CookingItem* prawn(PlatesTest& t) { return t.cookedOnStove<Ghinga>("LOBSTER", 40); }
CookingItem* dosa(PlatesTest& t) { return t.cookedOnStove<Dosa>("DOSA", 30); }

std::vector<DishCase> dishes() {
  const std::vector<std::string> prawnOnTop = {"LOBSTER_SALAD", "LOBSTER", "LOBSTER_ORANGES"};
  const std::vector<std::string> saladOnTop = {"DOSA", "DOSA_SAUCE", "DOSA_SALAD"};
  return {
      {"PrawnOrangesSalad", "SeaFood", 25, 1, "GhinghaPlate0", prawn, "L1", {oranges("L2"), prawnSalad("L3")},
       {"LOBSTER_PLATE", "LOBSTER", "LOBSTER_ORANGES", "LOBSTER_SALAD"}, prawnOnTop},
      // The catalogue compares only as many names as each try asks for: a prawn with its salad and no
      // oranges is an "L1".
      {"PrawnSaladOranges", "SeaFood", 25, 1, "GhinghaPlate0", prawn, "L1", {prawnSalad("L1"), oranges("L3")},
       {"LOBSTER_PLATE", "LOBSTER", "LOBSTER_SALAD", "LOBSTER_ORANGES"}, prawnOnTop},
      {"DosaSaladSauce", "BurgerBakeryTables", 50, 0, "DosaPlate0", dosa, "A1_1",
       {dosaSalad("Garbage"), dosaSauce("A3_1")}, {"DOSA_PLATE", "DOSA", "DOSA_SALAD", "DOSA_SAUCE"}, saladOnTop},
      {"DosaSauceSalad", "BurgerBakeryTables", 50, 0, "DosaPlate0", dosa, "A1_1",
       {dosaSauce("A2_1"), dosaSalad("A3_1")}, {"DOSA_PLATE", "DOSA", "DOSA_SAUCE", "DOSA_SALAD"}, saladOnTop},
  };
}

std::vector<std::string> contentsOf(const Plate& plate) {
  std::vector<std::string> names;
  for (GameObject* item : plate.parentOfItems->children())
    if (auto* tapping = item->getComponent<TappingItems>()) names.push_back(tapping->nameOfItem);
  return names;
}

class DishNamingTest : public PlatesTest, public ::testing::WithParamInterface<DishCase> {};

TEST_P(DishNamingTest, EveryPlacementNamesAndPricesTheDishAsTheCatalogueDoes) {
  const DishCase& c = GetParam();
  playScene(c.scene, c.level, c.gpNumber);
  auto* plate = componentOf<DishPlate>(c.plate);
  ASSERT_NE(plate, nullptr);
  ProductsGame& catalogue = *ProductsGame::instance;
  auto catalogueSays = [&] {
    return plate->kind() == DishPlate::Kind::Dosa ? catalogue.dosaComboId(plate->orderNames)
                                                  : catalogue.lobsterComboId(plate->orderNames);
  };

  CookingItem* main = c.main(*this);
  tapCooked(main);
  int price = main->priceOfItem;
  EXPECT_EQ(plate->idOfProduct, c.idAfterMain);
  EXPECT_EQ(plate->idOfProduct, catalogueSays());
  EXPECT_EQ(plate->priceOfServingItem, price);
  for (const Placement& step : c.addOns) {
    GameObject* addOn = step.make(*this);
    price += addOn->getComponent<TappingItems>()->priceOfItem;
    if (step.vegetable)
      gm().clickeOnVegitable(addOn);
    else
      gm().clickeOnSauce(addOn);
    EXPECT_EQ(plate->idOfProduct, step.id);
    EXPECT_EQ(plate->idOfProduct, catalogueSays());
    EXPECT_EQ(plate->priceOfServingItem, price);
    EXPECT_EQ(plate->priceOfItems, price);
  }
  EXPECT_EQ(plate->orderNames, c.names);
  EXPECT_EQ(contentsOf(*plate), c.children);
}

INSTANTIATE_TEST_SUITE_P(Dishes, DishNamingTest, ::testing::ValuesIn(dishes()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The prawn plates of the sea-food scene

class PrawnPlateTest : public PlatesTest {
 public:
  void playSeaFood(int sideTarget = 0, std::vector<std::vector<std::string>> rows = {{"A1"}},
                   const std::string& scene = "SeaFood", int level = 25) {
    LevelRecord record;
    record.level = level;
    record.sideTarget = sideTarget;
    record.rows = std::move(rows);
    record.customerTime = 900;
    play(record, scene);
  }
  GhinghaPlate& plate(int i = 0) { return *componentOf<GhinghaPlate>("GhinghaPlate" + std::to_string(i)); }
  // A cooked prawn tapped on its stove lands on the first free prawn plate.
  void placePrawn() { tapCooked(cookedOnStove<Ghinga>("LOBSTER", 40)); }
  void addOranges() { gm().clickeOnVegitable(portion<GhinghaOrangesAdOn>("LOBSTER_ORANGES", 25, "adon1")); }
  Customer& firstCustomer() {
    while (seated().empty()) frames(1);
    waitForOrder(*seated().front());
    return *seated().front();
  }
  bool tapsOn(const GhinghaPlate& p) const { return p.getComponent<Image>()->tapTarget(); }
  Vec3 home(int i = 0) { return object("GhinghaPlateSlot" + std::to_string(i))->transform().position(); }
  // Empty, at home, shown and tappable again.
  void expectBackEmpty(GhinghaPlate& p, int i = 0) {
    EXPECT_FALSE(p.isMainItemPlaced);
    EXPECT_FALSE(p.isAdOn1Added);
    EXPECT_FALSE(p.isSentToCustomer);
    EXPECT_TRUE(p.orderNames.empty());
    EXPECT_EQ(p.priceOfItems, 0);
    EXPECT_EQ(p.parentOfItems->childCount(), 0u);
    EXPECT_TRUE(p.gameObject()->activeInHierarchy());
    EXPECT_TRUE(tapsOn(p));
    EXPECT_TRUE(nearlyEqual(p.transform().position(), home(i), 0.01f));
    EXPECT_TRUE(nearlyEqual(p.transform().localScale(), Vec3::one(), 1e-4f));
  }
};

// A stored 1 under the kind's prefix and the plate's number unlocks it; any other value does not.
TEST_F(PrawnPlateTest, OnlyAStoredOneUnlocksAPlate) {
  storeInt("UNLOCK_GHINGHA_PLATE_1", 1);
  storeInt("UNLOCK_GHINGHA_PLATE_2", 2);
  playSeaFood();
  EXPECT_FALSE(plate(0).isLocked);
  EXPECT_FALSE(plate(1).isLocked);
  EXPECT_FALSE(plate(1).lockOfPlate->activeSelf());
  EXPECT_TRUE(plate(2).isLocked);
  EXPECT_TRUE(plate(2).lockOfPlate->activeSelf());

  placePrawn();
  placePrawn();
  placePrawn();  // plate 2 is locked: the third prawn stays on its stove
  EXPECT_TRUE(plate(0).isMainItemPlaced);
  EXPECT_TRUE(plate(1).isMainItemPlaced);
  EXPECT_FALSE(plate(2).isMainItemPlaced);
}

// The main item punches the contents to rest at 1.02 wide; the next item's squash ends at 1.
TEST_F(PrawnPlateTest, TheContentsSquashAfterEveryItem) {
  playSeaFood();
  placePrawn();
  GameObject* holder = plate().parentOfItems.get();
  frames(3);
  EXPECT_GT(holder->transform().localScale().x, 1.05f);
  seconds(0.5);
  EXPECT_TRUE(nearlyEqual(holder->transform().localScale(), {1.02f, 1, 1}, 1e-4f));
  addOranges();
  seconds(0.5);
  EXPECT_TRUE(nearlyEqual(holder->transform().localScale(), Vec3::one(), 1e-4f));
}

// A plate that a customer takes flies to the order, pays its price and comes back empty; taps during
// the flight are ignored. Regression: a flying plate took those taps as a double tap and was thrown in
// the bin after it had been paid for.
TEST_F(PrawnPlateTest, AServedPlateIgnoresTapsOnItsWayAndComesBackEmpty) {
  playSeaFood(/*sideTarget=*/2, {{"L2"}});
  Customer& customer = firstCustomer();
  placePrawn();
  addOranges();
  GhinghaPlate& p = plate();
  ASSERT_EQ(p.idOfProduct, "L2");

  tap("GhinghaPlate0");
  EXPECT_TRUE(p.isSentToCustomer);
  EXPECT_EQ(customer.orderID, (std::vector<std::string>{Customer::kServedSlot}));
  frames(5);
  tap("GhinghaPlate0");
  frames(5);
  tap("GhinghaPlate0");
  EXPECT_EQ(p.doubleTap, 0);

  frames(kFlightFrames);
  EXPECT_EQ(customer.rewardOfItems, 65);
  EXPECT_FALSE(p.gameObject()->activeSelf());  // resetting at home
  frames(kResetFrames + 1);
  expectBackEmpty(p);
  seconds(1);
  EXPECT_FALSE(gm().sideTargetStatus);
  EXPECT_TRUE(failures().empty());
}

// A plate no customer wants: a second tap within 0.5 s throws it in the bin, which breaks the
// no-binned-item side target, and the plate comes back empty; 0.6 s apart nothing happens.
TEST_F(PrawnPlateTest, ASecondTapWithinHalfASecondBinsThePlate) {
  struct Gap {
    double seconds;
    bool binned;
  };
  for (Gap gap : {Gap{0.6, false}, Gap{0.4, true}}) {
    SCOPED_TRACE(gap.seconds);
    playSeaFood(/*sideTarget=*/2);
    placePrawn();
    GhinghaPlate& p = plate();
    tap("GhinghaPlate0");
    seconds(gap.seconds);
    tap("GhinghaPlate0");
    if (!gap.binned) {
      seconds(1);
      EXPECT_TRUE(p.isMainItemPlaced);
      EXPECT_FALSE(gm().sideTargetStatus);
      continue;
    }
    EXPECT_FALSE(tapsOn(p));  // the plate takes no taps on its way to the bin
    EXPECT_FALSE(gm().sideTargetStatus);
    frames(kBinFlightFrames - 1);
    EXPECT_TRUE(p.isMainItemPlaced);
    frames(1);
    EXPECT_TRUE(gm().sideTargetStatus);
    EXPECT_FALSE(p.isMainItemPlaced);
    frames(kResetFrames + 1);
    expectBackEmpty(p);
    seconds(5);
    EXPECT_EQ(failures(), std::vector<int>{3});
  }
}

// On a buffet table the first binned plate ends the table, with the binned-item reason.
TEST_F(PrawnPlateTest, OnABuffetTableABinnedPlateFailsTheTable) {
  playSeaFood(/*sideTarget=*/0, {{"A1"}}, "SeaFoodBuffet", 147);
  placePrawn();
  tap("GhinghaPlate0");
  tap("GhinghaPlate0");
  frames(kBinFlightFrames);
  EXPECT_EQ(failures(), std::vector<int>{1});
}

// Under the auto-serve boost a plate offers itself 0.5 s after its last item: an item within that
// time restarts the wait.
TEST_F(PrawnPlateTest, UnderAutoServeAPlateOffersItselfHalfASecondAfterItsLastItem) {
  playSeaFood(0, {{"L2"}});
  Customer& customer = firstCustomer();
  componentOf<AutoServeCustomerBoost>("AutoServeButton")->isActive = true;
  gm().autoServePowerUpisActive();
  EXPECT_FALSE(plate().isClickable);
  placePrawn();
  seconds(0.3);
  addOranges();
  seconds(0.4);
  EXPECT_FALSE(plate().isSentToCustomer);
  seconds(0.2);
  EXPECT_TRUE(plate().isSentToCustomer);
  EXPECT_EQ(customer.orderID, (std::vector<std::string>{Customer::kServedSlot}));
}

// Under the boost two quick taps bin a plate. Regression: the offer still pending from its last item
// went off during the flight to the bin and served the plate being thrown away.
TEST_F(PrawnPlateTest, UnderAutoServeABinnedPlateIsNotServedOnItsWay) {
  playSeaFood(0, {{"L1"}});
  Customer& customer = firstCustomer();
  componentOf<AutoServeCustomerBoost>("AutoServeButton")->isActive = true;
  gm().autoServePowerUpisActive();
  placePrawn();  // offered at 0.5 s
  seconds(0.2);
  tap("GhinghaPlate0");
  tap("GhinghaPlate0");  // on its way to the bin from about 0.23 s to 0.53 s
  EXPECT_EQ(plate().idOfProduct, "");
  seconds(1);
  EXPECT_EQ(customer.orderID, (std::vector<std::string>{"L1"}));
  EXPECT_EQ(customer.rewardOfItems, 0);
  expectBackEmpty(plate());
}

// Every tap on a prawn plate hides the current hint; a tap that serves asks for the fish-button
// step 6 s later, whether or not a customer takes the plate.
TEST_F(PrawnPlateTest, PrawnPlateTapsHideTheHintAndAskForTheNextStep) {
  playSeaFood();
  Tutorial& guide = *Tutorial::instance;
  const int hidden = guide.offTutorialCalls;
  tap("GhinghaPlate0");
  EXPECT_EQ(guide.offTutorialCalls, hidden + 1);
  placePrawn();
  tap("GhinghaPlate0");
  seconds(5.9);
  EXPECT_FALSE(sent("FishButton"));
  seconds(0.2);
  EXPECT_TRUE(sent("FishButton"));
}

}  // namespace
}  // namespace zestoria::test
