// Levels of the first restaurant, the sea-food and breakfast kitchens and the bakery won the way a
// player wins them: by tapping sources, stoves, add-ons and plates where they are drawn, through the
// hit test, and letting time pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "cooking/Stove.h"
#include "level/LevelHarness.h"
#include "platform/Image.h"
#include "serving/DishPlate.h"
#include "serving/HolderPlate.h"

namespace zestoria::test {
namespace {

class DishLevelsTest : public LevelTest {
 public:
  // The level with one customer per dish, in order; the target is a few coins, so serving every
  // dish wins it.
  void playDishes(const std::string& scene, int level, int gpNumber, const std::vector<std::string>& dishes) {
    record_.level = level;
    record_.gpNumber = gpNumber;
    record_.rows.clear();
    for (const std::string& id : dishes) record_.rows.push_back({id});
    record_.customerTime = 300;
    record_.unlocks = shippedUnlocks(level);
    record_.coins = 10;
    play(record_, scene);
    walletBefore_ = walletCoins();
    closeGirlPopup();
  }

  // A counter source as the level started: its copies carry its name.
  GameObject* source(const std::string& name) {
    if (!sources_.count(name)) sources_[name] = object(name);
    return sources_[name].get();
  }

  // A source tapped once it takes taps: the gol-gappa and gulab-jamun sources open a few seconds into
  // the level.
  void tapSource(const std::string& name) {
    GameObject* o = source(name);
    ASSERT_NE(o, nullptr) << "no source " << name;
    const auto* picture = o->getComponent<Image>();
    ASSERT_TRUE(waitFor([&] { return picture && picture->tapTarget(); }, 15)) << name << " never takes taps";
    tapOnScreen(o);
  }

  // A raw item from its source to the stove, cooked, and tapped on the stove onto its plate.
  void cook(const std::string& from, const std::string& stoveName) {
    tapSource(from);
    const auto* stove = componentOf<Stove>(stoveName);
    ASSERT_NE(stove, nullptr);
    ASSERT_TRUE(waitFor([&] { return stove->hasDoneCook; }, 15)) << stoveName << " never finished";
    tapOnScreen(stove->itemOnStove.get());
    ASSERT_TRUE(stove->isFree) << "no plate took the item of " << stoveName;
  }

  // A station that plates by itself: tapped at its source, its item reaches the plate.
  void madeOnto(const std::string& from, const std::string& plateName) {
    tapSource(from);
    const auto* plate = componentOf<DishPlate>(plateName);
    ASSERT_TRUE(waitFor([&] { return plate->isMainItemPlaced; }, 20)) << plateName << " got nothing";
  }

  void addOns(const std::vector<std::string>& names) {
    for (const std::string& name : names) tapSource(name);
  }

  // A board cut once: its portion waits in the bowl (the other bowls are locked on a fresh
  // installation, so the other two portions go) until a tap hands it on to the dish.
  void cutInto(const std::string& board, const std::string& bowlName) {
    tapSource(board);
    const auto* bowl = componentOf<HolderPlate>(bowlName);
    ASSERT_NE(bowl, nullptr);
    ASSERT_TRUE(waitFor([&] { return bowl->isMainItemPlaced; }, 6)) << board << " filled no bowl";
    tapOnScreen(bowlName);
    ASSERT_FALSE(bowl->isMainItemPlaced) << bowlName << " kept its portion";
  }

  // A mixing source tapped: the dish takes its sauce slot once the mix is done.
  void mixOnto(const std::string& from, const std::string& plateName) {
    tapSource(from);
    const auto* plate = componentOf<DishPlate>(plateName);
    ASSERT_TRUE(waitFor([&] { return plate->isAdOn2Added; }, 3)) << plateName << " got no sauce from " << from;
  }

  // A dish and the add-on sources tapped for it, in order.
  struct Dish {
    std::string id;
    std::vector<std::string> addOns;
  };
  // Each dish cooked at the source and stove, given its add-ons on the plate and served.
  void serveEach(const std::string& from, const std::string& stoveName, const std::string& plateName,
                 const std::vector<Dish>& dishes) {
    for (const Dish& dish : dishes) {
      SCOPED_TRACE(dish.id);
      cook(from, stoveName);
      addOns(dish.addOns);
      servePlate(plateName, dish.id);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }

  // The last customer leaves, the rate dialog may ask first, and the level is won with its coins.
  void expectWon() {
    ASSERT_TRUE(waitFor([&] { return isShown("RateDialogue") || won(); }, 60)) << "the level did not end";
    if (isShown("RateDialogue")) {
      seconds(1);
      tapOnScreen("NotNowButton");
    }
    EXPECT_TRUE(won());
    EXPECT_TRUE(failures().empty());
    EXPECT_GT(walletCoins(), walletBefore_);
  }

 private:
  LevelRecord record_;
  int32_t walletBefore_ = 0;
  std::map<std::string, Ref<GameObject>> sources_;
};

// ---- The first restaurant

TEST_F(DishLevelsTest, PlattersAreWonByTaps) {
  playDishes("IndianTables", 12, 1, {"PL1", "PL2", "PL3"});
  serveEach("PlatterBreadSource", "PlatterStove0", "PlatterPlate0",
            {{"PL1", {}}, {"PL2", {"PlatterSalad"}}, {"PL3", {"PlatterKetchup", "PlatterSalad"}}});
  expectWon();
}

TEST_F(DishLevelsTest, GolGappasAreWonByTaps) {
  playDishes("IndianTables", 12, 1, {"GG1", "GG2", "GG3"});
  serveEach("GolGappayButton", "GolGapppayStove0", "GolGappayPlate0",
            {{"GG1", {}}, {"GG2", {"GolGapppayWater"}}, {"GG3", {"GolGappayChanay", "GolGapppayWater"}}});
  expectWon();
}

// The gulab jamun and the coconut reach their plates by themselves.
TEST_F(DishLevelsTest, AGulabJamunAndACoconutAreWonByTaps) {
  playDishes("IndianTables", 12, 1, {"GJ", "N1"});
  madeOnto("GhulabJaminButton", "GhulabJaminPlate0");
  servePlate("GhulabJaminPlate0", "GJ");
  madeOnto("NarialButton", "NarialPlate0");
  servePlate("NarialPlate0", "N1");
  expectWon();
}

// "F3" takes a hot-dog bun from its source, laid before the sauce.
TEST_F(DishLevelsTest, FriedFishIsWonByTaps) {
  playDishes("IndianTables", 12, 1, {"F1", "F2", "F3"});
  serveEach("FishSource", "FishStove0", "FishPlate0",
            {{"F1", {}}, {"F2", {"AdOn4"}}, {"F3", {"HotDogBuns", "AdOn4"}}});
  expectWon();
}

// ---- The sea-food kitchen and the breakfast table

TEST_F(DishLevelsTest, FriedRiceIsWonByTaps) {
  playDishes("SeaFood", 30, 1, {"B1_0", "B2_0", "B3_0"});
  serveEach("ChiniesRiceSource", "Chinies_Rice_Stove0", "ChiniesRicePlate0",
            {{"B1_0", {}}, {"B2_0", {"AdOn4_1"}}, {"B3_0", {"AdOn2_1", "AdOn4_1"}}});
  expectWon();
}

// The breakfast fish takes its salad from the sea-food row and its ketchup and mustard beside it.
TEST_F(DishLevelsTest, BreakfastFishIsWonByTaps) {
  playDishes("SeaFood", 30, 1, {"F4", "F4"});
  serveEach("FishChineseSource", "FishChineseStove0", "FishChinesePlate0",
            {{"F4", {"FishSaladAdOn", "FishKetchup", "FishMustard"}}, {"F4", {"FishMustard", "FishKetchup", "FishSaladAdOn"}}});
  expectWon();
}

TEST_F(DishLevelsTest, EggsAndPancakesAreWonByTaps) {
  playDishes("SeaFood", 112, 0, {"E1", "E2", "E3", "P1", "P2"});
  serveEach("EggSource", "EggStove0", "EggPlate0",
            {{"E1", {"BreadAdOn"}},
             {"E2", {"BreadAdOn", "ButterAdOn"}},
             {"E3", {"ChickenAdOn", "BreadAdOn", "ButterAdOn"}}});
  serveEach("PanCakeSource", "PanCakeStove0", "PanCakePlate0", {{"P1", {}}, {"P2", {"PanCakeAdOn"}}});
  expectWon();
}

// The shashlik takes its BBQ sauce and onion salad from the unlock row.
TEST_F(DishLevelsTest, ShashliksAreWonByTaps) {
  playDishes("SeaFood", 30, 1, {"A1_0", "A2_0", "A3_0"});
  serveEach("ShashlikSource", "ShashlikStove0", "ShashlikPlate0",
            {{"A1_0", {}}, {"A2_0", {"AdOn3_1"}}, {"A3_0", {"AdOn1_1", "AdOn3_1"}}});
  expectWon();
}

// The shawarma's bread, then its meat from the spit, its sauce and the fries from their source.
TEST_F(DishLevelsTest, AShawarmaIsWonByTaps) {
  playDishes("SeaFood", 125, 0, {"A3_3"});
  cook("ShawarmaBreadSource", "ShawarmaStove0");
  addOns({"ShawarmaFries"});
  cook("ShawarmaMeatSource", "ShawarmaMachineStove0");
  addOns({"ShawarmaSauce"});
  servePlate("ShawarmaPlate0", "A3_3");
  expectWon();
}

// The fries cut on the board reach the shawarma through their bowl, once the meat is on.
TEST_F(DishLevelsTest, AShawarmaWithFriesFromABowlIsWonByTaps) {
  playDishes("SeaFood", 123, 0, {"A2_3"});
  cook("ShawarmaBreadSource", "ShawarmaStove0");
  cook("ShawarmaMeatSource", "ShawarmaMachineStove0");
  cutInto("FriesBoard", "FriesPlate0");
  servePlate("ShawarmaPlate0", "A2_3");
  expectWon();
}

// The mandi sauce comes at once, on the meat.
TEST_F(DishLevelsTest, AMandiWithItsSauceIsWonByTaps) {
  playDishes("SeaFood", 124, 0, {"B2_3"});
  cook("MandiRiceSource", "RiceCookerStove0");
  cook("MandiMeatSource", "MandiMeatStove0");
  mixOnto("MandiSauce", "MandiPlate0");
  servePlate("MandiPlate0", "B2_3");
  expectWon();
}

// The plain shawarma, and the mandi with its salad and mixed sauce.
TEST_F(DishLevelsTest, APlainShawarmaAndAFullMandiAreWonByTaps) {
  playDishes("SeaFood", 127, 0, {"A1_3", "B3_3"});
  cook("ShawarmaBreadSource", "ShawarmaStove0");
  cook("ShawarmaMeatSource", "ShawarmaMachineStove0");
  servePlate("ShawarmaPlate0", "A1_3");
  cook("MandiRiceSource", "RiceCookerStove0");
  cook("MandiMeatSource", "MandiMeatStove0");
  mixOnto("MandiSauce", "MandiPlate0");
  addOns({"MandiSalad"});
  servePlate("MandiPlate0", "B3_3");
  expectWon();
}

// The meat may come before the rice.
TEST_F(DishLevelsTest, AMandiIsWonByTaps) {
  playDishes("SeaFood", 124, 0, {"B1_3", "B1_3"});
  cook("MandiRiceSource", "RiceCookerStove0");
  cook("MandiMeatSource", "MandiMeatStove0");
  servePlate("MandiPlate0", "B1_3");
  cook("MandiMeatSource", "MandiMeatStove0");
  cook("MandiRiceSource", "RiceCookerStove0");
  servePlate("MandiPlate0", "B1_3");
  expectWon();
}

// ---- The bakery

// The bhaji may come before the poori; the sauce needs both.
TEST_F(DishLevelsTest, PooriIsWonByTaps) {
  playDishes("BurgerBakeryTables", 50, 0, {"B1_1", "B2_1"});
  cook("PooriSource", "PooriStove0");
  cook("BhajiSource", "BhajiStove0");
  servePlate("PooriPlate0", "B1_1");
  cook("BhajiSource", "BhajiStove0");
  cook("PooriSource", "PooriStove0");
  addOns({"PooriSauce"});
  servePlate("PooriPlate0", "B2_1");
  expectWon();
}

// The kebab may come before the paratha; the salad needs both.
TEST_F(DishLevelsTest, ParathasAreWonByTaps) {
  playDishes("BurgerBakeryTables", 90, 0, {"B1_2", "B2_2"});
  cook("PrathaSource", "PrathaStove0");
  cook("KababSource", "KababStove0");
  servePlate("PrathaPlate0", "B1_2");
  cook("KababSource", "KababStove0");
  cook("PrathaSource", "PrathaStove0");
  addOns({"PrathaSalad"});
  servePlate("PrathaPlate0", "B2_2");
  expectWon();
}

// The cut onion goes from its bowl onto the poori, where it shows the board's plate picture.
TEST_F(DishLevelsTest, APooriWithCutOnionIsWonByTaps) {
  playDishes("BurgerBakeryTables", 52, 0, {"B3_1"});
  cook("PooriSource", "PooriStove0");
  cook("BhajiSource", "BhajiStove0");
  addOns({"PooriSauce"});
  cutInto("OnionBoard", "OnionPlate0");
  const GameObject* poori = object("PooriPlate0");
  std::vector<Image*> pictures;
  poori->getComponentsInChildren<Image>(pictures, false);
  EXPECT_TRUE(std::any_of(pictures.begin(), pictures.end(), [](Image* p) { return p->sprite() == "POORI_SALAD"; }));
  servePlate("PooriPlate0", "B3_1");
  expectWon();
}

// The paratha sauce is mixed for its 2 s once the kebab is on; the salad beside it.
TEST_F(DishLevelsTest, AParathaWithMixedSauceIsWonByTaps) {
  playDishes("BurgerBakeryTables", 92, 0, {"B3_2"});
  cook("PrathaSource", "PrathaStove0");
  cook("KababSource", "KababStove0");
  mixOnto("PrathaSauce", "PrathaPlate0");
  addOns({"PrathaSalad"});
  servePlate("PrathaPlate0", "B3_2");
  expectWon();
}

// The jalebi waits in its syrup bowl until a tap lays it on its plate, which then takes the kheer
// and the gulab jamun.
TEST_F(DishLevelsTest, AJalebiIsWonByTaps) {
  playDishes("BurgerBakeryTables", 90, 0, {"A3_2"});
  cook("JalaibiSource", "JalaibiStove0");
  tapOnScreen("SheeraPlate0");
  addOns({"Kheer", "GulabJaman"});
  servePlate("JalaibiPlate0", "A3_2");
  expectWon();
}

// The burger kitchen's and the bakery's dishes made on one stove and plate, one customer each.
struct Made {
  const char* name;
  int level;
  const char* before;  // a tap that readies the plate first (the bun button), or none
  const char* source;
  const char* stove;
  const char* between;  // a tap between the stove and the plate (the syrup bowl), or none
  const char* plate;
  std::vector<DishLevelsTest::Dish> dishes;
};
void PrintTo(const Made& m, std::ostream* os) { *os << m.name; }

class MadeDishLevelsTest : public DishLevelsTest, public ::testing::WithParamInterface<Made> {};

TEST_P(MadeDishLevelsTest, IsWonByTaps) {
  const Made& m = GetParam();
  std::vector<std::string> ids;
  for (const Dish& dish : m.dishes) ids.push_back(dish.id);
  playDishes("BurgerBakeryTables", m.level, 0, ids);
  for (const Dish& dish : m.dishes) {
    SCOPED_TRACE(dish.id);
    if (m.before) tapOnScreen(m.before);
    cook(m.source, m.stove);
    if (m.between) tapOnScreen(m.between);
    addOns(dish.addOns);
    servePlate(m.plate, dish.id);
    if (::testing::Test::HasFatalFailure()) return;
  }
  expectWon();
}

INSTANTIATE_TEST_SUITE_P(
    BurgerBakery, MadeDishLevelsTest,
    ::testing::Values(Made{"Burgers", 50, "BunButton", "PattySource", "PattyStove0", nullptr, "PattyPlate0",
                           {{"A1", {}}, {"A2", {"Tomato"}}, {"A3", {"Lettuce", "Tomato"}},
                            {"A4", {"Tomato", "Lettuce", "Ketchup"}}}},
                      Made{"Dosas", 50, nullptr, "DosaSource", "DosaStove0", nullptr, "DosaPlate0",
                           {{"A1_1", {}}, {"A2_1", {"DosaSauce"}}, {"A3_1", {"DosaSauce", "DosaSalad"}}}},
                      Made{"Jalebis", 90, nullptr, "JalaibiSource", "JalaibiStove0", "SheeraPlate0", "JalaibiPlate0",
                           {{"A1_2", {}}, {"A2_2", {"GulabJaman"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every cake: each cream alone, then each cream with each topping.
TEST_F(DishLevelsTest, CakesAreWonByTaps) {
  const std::vector<std::string> creams = {"CreamYellowAdOn", "CreamRedAdOn", "CreamPurpleAdOn"};
  const std::vector<std::string> toppings = {"StrawbrryAdOn", "PurpleBerryAdOn", "ChocolateAdOn"};
  std::vector<Dish> cakes;
  for (size_t c = 0; c < 3; ++c) cakes.push_back({"C" + std::to_string(c + 1), {creams[c]}});
  for (size_t c = 0; c < 3; ++c)
    for (size_t t = 0; t < 3; ++t) cakes.push_back({"C" + std::to_string(4 + 3 * c + t), {toppings[t], creams[c]}});
  std::vector<std::string> ids;
  for (const Dish& cake : cakes) ids.push_back(cake.id);
  playDishes("BurgerBakeryTables", 80, 0, ids);
  serveEach("CakesSource", "CakeStove0", "CakePlate0", cakes);
  expectWon();
}

}  // namespace
}  // namespace zestoria::test
