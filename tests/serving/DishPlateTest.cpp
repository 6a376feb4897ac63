// The plate kind design on the plates of the scenes: what a plate is called and costs after every
// placed item and how its contents are drawn, for every kind whose dishes the scenes make; then, on the
// prawn plate, serving, the double tap to the bin, the auto-serve offer and the unlock.
#include <gtest/gtest.h>

#include <functional>

#include "cooking/Bhaji.h"
#include "cooking/Cakes.h"
#include "cooking/ChiniesRice.h"
#include "cooking/Dosa.h"
#include "cooking/Egg.h"
#include "cooking/Fish.h"
#include "cooking/FishChinese.h"
#include "cooking/Ghinga.h"
#include "cooking/GhulabJamin.h"
#include "cooking/GolGappayButton.h"
#include "cooking/Kabab.h"
#include "cooking/MandiMeat.h"
#include "cooking/MandiRice.h"
#include "cooking/Narial.h"
#include "cooking/PanCake.h"
#include "cooking/PlatterBread.h"
#include "cooking/Poori.h"
#include "cooking/Pratha.h"
#include "cooking/Shashlik.h"
#include "cooking/ShawarmaBread.h"
#include "cooking/ShawarmaMeat.h"
#include "data/ProductsGame.h"
#include "level/AutoServeCustomerBoost.h"
#include "level/Customer.h"
#include "platform/Image.h"
#include "serving/AdOn1_1.h"
#include "serving/AdOn1_2.h"
#include "serving/AdOn1_4.h"
#include "serving/AdOn2_1.h"
#include "serving/AdOn2_2.h"
#include "serving/AdOn2_3.h"
#include "serving/AdOn2_4.h"
#include "serving/AdOn3_1.h"
#include "serving/AdOn3_2.h"
#include "serving/AdOn3_4.h"
#include "serving/AdOn4.h"
#include "serving/AdOn4_1.h"
#include "serving/AdOn4_3.h"
#include "serving/AdOn4_4.h"
#include "serving/BreadAdOn.h"
#include "serving/ButterAdOn.h"
#include "serving/ChickenAdOn.h"
#include "serving/ChocolateAdOn.h"
#include "serving/CreamRedAdOn.h"
#include "serving/FishKatchupAdOn.h"
#include "serving/FishMusterdAdOn.h"
#include "serving/FishSaladAdOn.h"
#include "serving/GolGapppayDheeAdOn.h"
#include "serving/GolGapppayWater.h"
#include "serving/PanCakeAdOn.h"
#include "serving/PlatterKatchupAdOn.h"
#include "serving/PlatterSaladAdOn.h"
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
  bool cooked = false;  // a second cooked item, tapped on its stove
  bool sweet = false;   // an add-on through the sweet entry
};

using Combo = std::string (ProductsGame::*)(const std::vector<std::string>&);

struct DishCase {
  const char* name;
  const char* scene;
  int level;
  int gpNumber;  // the table layout that holds the plates
  const char* plate;
  Combo combo;  // the catalogue's naming of the kind
  std::function<CookingItem*(PlatesTest&)> main;
  const char* idAfterMain;
  std::vector<Placement> addOns;
  std::vector<std::string> names;     // the order list at the end
  std::vector<std::string> children;  // the contents from the bottom up, by order name (a picture by sprite)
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

// An add-on through the vegetable entry (veg) or the sauce entry (sauce), tagged as the scenes tag it.
template <typename A>
Placement veg(const char* name, const char* id, const char* tag = "Untagged", int price = 6) {
  return {true, [=](PlatesTest& t) { return t.portion<A>(name, price, tag); }, id};
}
template <typename A>
Placement sauce(const char* name, const char* id, const char* tag = "Untagged", int price = 4) {
  return {false, [=](PlatesTest& t) { return t.portion<A>(name, price, tag); }, id};
}
template <typename F>
std::function<CookingItem*(PlatesTest&)> cooked(const char* name, int price = 20) {
  return [=](PlatesTest& t) { return t.cookedOnStove<F>(name, price); };
}
template <typename F>
Placement second(const char* name, const char* id, int price = 20) {
  return {false, [=](PlatesTest& t) { return t.cookedOnStove<F>(name, price)->gameObject(); }, id, true};
}
template <typename A>
Placement sweet(const char* name, const char* id, const char* tag = "Untagged", int price = 4) {
  return {false, [=](PlatesTest& t) { return t.portion<A>(name, price, tag); }, id, false, true};
}

std::vector<DishCase> dishes() {
  const std::vector<std::string> prawnOnTop = {"LOBSTER_SALAD", "LOBSTER", "LOBSTER_ORANGES"};
  const std::vector<std::string> saladOnTop = {"DOSA", "DOSA_SAUCE", "DOSA_SALAD"};
  using PG = ProductsGame;
  const auto platterSalad = sauce<PlatterSaladAdOn>("PLATTER_SALAD", "PL2", "adon2");
  const auto water = [](const char* id) { return veg<GolGapppayWater>("GOLGAPPA_WATER", id, "adon1"); };
  const auto curd = [](const char* id) { return veg<GolGapppayDheeAdOn>("GOLGAPPA_CHANAY", id, "adon2"); };
  const auto cream = [](const char* id) { return veg<CreamRedAdOn>("CREAM_RED", id, "adon1"); };
  const auto chocolate = [](const char* id) { return veg<ChocolateAdOn>("CHOCOLATE", id, "adon2"); };
  const auto riceSalad = [](const char* id) { return veg<AdOn4_1>("CHINIES_RICE_SALAD", id); };
  const auto riceSauce = [](const char* id) { return sauce<AdOn2_1>("CHINIES_RICE_SAUCE", id); };
  return {
      {"PrawnOrangesSalad", "SeaFood", 25, 1, "GhinghaPlate0", &PG::lobsterComboId, prawn, "L1",
       {oranges("L2"), prawnSalad("L3")}, {"LOBSTER_PLATE", "LOBSTER", "LOBSTER_ORANGES", "LOBSTER_SALAD"}, prawnOnTop},
      // The catalogue compares only as many names as each try asks for: a prawn with its salad and no
      // oranges is an "L1".
      {"PrawnSaladOranges", "SeaFood", 25, 1, "GhinghaPlate0", &PG::lobsterComboId, prawn, "L1",
       {prawnSalad("L1"), oranges("L3")}, {"LOBSTER_PLATE", "LOBSTER", "LOBSTER_SALAD", "LOBSTER_ORANGES"}, prawnOnTop},
      {"DosaSaladSauce", "BurgerBakeryTables", 50, 0, "DosaPlate0", &PG::dosaComboId, dosa, "A1_1",
       {dosaSalad("Garbage"), dosaSauce("A3_1")}, {"DOSA_PLATE", "DOSA", "DOSA_SALAD", "DOSA_SAUCE"}, saladOnTop},
      {"DosaSauceSalad", "BurgerBakeryTables", 50, 0, "DosaPlate0", &PG::dosaComboId, dosa, "A1_1",
       {dosaSauce("A2_1"), dosaSalad("A3_1")}, {"DOSA_PLATE", "DOSA", "DOSA_SAUCE", "DOSA_SALAD"}, saladOnTop},

      // The leaf lies under the bread; the salad ("adon2") goes right above the leaf, the ketchup on top.
      {"PlatterSaladKetchup", "IndianTables", 12, 1, "PlatterPlate0", &PG::platterComboId,
       cooked<PlatterBread>("PLATTER_BREAD"), "PL1",
       {platterSalad, sauce<PlatterKatchupAdOn>("PLATTER_KETCHUP", "PL3", "adon3")},
       {"PLATTER_PLATE", "PLATTER_BREAD", "PLATTER_SALAD", "PLATTER_KETCHUP"},
       {"platterLeaf", "PLATTER_SALAD", "PLATTER_BREAD", "PLATTER_KETCHUP"}},
      {"PlatterKetchupSalad", "IndianTables", 12, 1, "PlatterPlate0", &PG::platterComboId,
       cooked<PlatterBread>("PLATTER_BREAD"), "PL1",
       {sauce<PlatterKatchupAdOn>("PLATTER_KETCHUP", "PL1", "adon3"),
        sauce<PlatterSaladAdOn>("PLATTER_SALAD", "PL3", "adon2")},
       {"PLATTER_PLATE", "PLATTER_BREAD", "PLATTER_KETCHUP", "PLATTER_SALAD"},
       {"platterLeaf", "PLATTER_SALAD", "PLATTER_BREAD", "PLATTER_KETCHUP"}},
      // The curd ("adon2") lies right on the puris and the water ("adon1") above it, whichever comes first.
      {"GolGappaWaterCurd", "IndianTables", 12, 1, "GolGappayPlate0", &PG::golGapppayComboId,
       cooked<GolGappayButton>("GOLGAPPA_PURI"), "GG1", {water("GG2"), curd("GG3")},
       {"GOLGAPPA_PLATE", "GOLGAPPA_PURI", "GOLGAPPA_WATER", "GOLGAPPA_CHANAY"},
       {"GOLGAPPA_PURI", "GOLGAPPA_CHANAY", "GOLGAPPA_WATER"}},
      {"GolGappaCurdWater", "IndianTables", 12, 1, "GolGappayPlate0", &PG::golGapppayComboId,
       cooked<GolGappayButton>("GOLGAPPA_PURI"), "GG1", {curd("GG1"), water("GG3")},
       {"GOLGAPPA_PLATE", "GOLGAPPA_PURI", "GOLGAPPA_CHANAY", "GOLGAPPA_WATER"},
       {"GOLGAPPA_PURI", "GOLGAPPA_CHANAY", "GOLGAPPA_WATER"}},
      // The gulab jamun is laid with a picture and its syrup on top.
      {"GulabJamun", "IndianTables", 12, 1, "GhulabJaminPlate0", &PG::ghulabJaminComboId,
       cooked<GhulabJamin>("GHULAB_JAMIN"), "GJ", {}, {"GHULAB_JAMIN_PLATE", "GHULAB_JAMIN"},
       {"GHULAB_JAMIN", "jamunBowl", "jamunSyrup"}},
      {"Coconut", "IndianTables", 12, 1, "NarialPlate0", &PG::narialComboComboId, cooked<Narial>("NARIAL"), "N1", {},
       {"NARIAL_PLATE", "NARIAL"}, {"NARIAL"}},
      {"FriedFishSauce", "IndianTables", 12, 1, "FishPlate0", &PG::fishComboId, cooked<Fish>("FRIED_FISH"), "F1",
       {sauce<AdOn4>("FISH_SAUCE", "F2")}, {"FISH_PLATE", "FRIED_FISH", "FISH_SAUCE"}, {"FRIED_FISH", "FISH_SAUCE"}},
      // The ketchup ("adon3") and the mustard ("adon3_4") go below the fish; the breakfast fish is a
      // dish only with all three.
      {"BreakfastFish", "SeaFood", 30, 1, "FishChinesePlate0", &PG::fishComboId,
       cooked<FishChinese>("BREAKFAST_FISH"), "Garbage",
       {sauce<FishKatchupAdOn>("BREAKFAST_FISH_KETCHUP", "Garbage", "adon3"),
        sauce<FishSaladAdOn>("BREAKFAST_FISH_SALAD", "Garbage", "adon2"),
        sauce<FishMusterdAdOn>("BREAKFAST_FISH_MUSTURD", "F4", "adon3_4")},
       {"BREAKFAST_FISH_PLATE", "BREAKFAST_FISH", "BREAKFAST_FISH_KETCHUP", "BREAKFAST_FISH_SALAD",
        "BREAKFAST_FISH_MUSTURD"},
       {"BREAKFAST_FISH_MUSTURD", "BREAKFAST_FISH_KETCHUP", "BREAKFAST_FISH", "BREAKFAST_FISH_SALAD"}},
      // The rice stays below its sauce and salad whatever their order.
      {"RiceSaladSauce", "SeaFood", 30, 1, "ChiniesRicePlate0", &PG::chiniesRiceComboId,
       cooked<ChiniesRice>("CHINIES_RICE"), "B1_0", {riceSalad("B2_0"), riceSauce("B3_0")},
       {"CHINIES_RICE_PLATE", "CHINIES_RICE", "CHINIES_RICE_SALAD", "CHINIES_RICE_SAUCE"},
       {"CHINIES_RICE", "CHINIES_RICE_SALAD", "CHINIES_RICE_SAUCE"}},
      {"RiceSauceSalad", "SeaFood", 30, 1, "ChiniesRicePlate0", &PG::chiniesRiceComboId,
       cooked<ChiniesRice>("CHINIES_RICE"), "B1_0", {riceSauce("Garbage"), riceSalad("B3_0")},
       {"CHINIES_RICE_PLATE", "CHINIES_RICE", "CHINIES_RICE_SAUCE", "CHINIES_RICE_SALAD"},
       {"CHINIES_RICE", "CHINIES_RICE_SAUCE", "CHINIES_RICE_SALAD"}},
      // The chicken stays on top whatever follows it.
      {"EggChickenBreadButter", "SeaFood", 110, 0, "EggPlate0", &PG::eggComboId, cooked<Egg>("EGG"), "Garbage",
       {sauce<ChickenAdOn>("EGG_CHICKEN", "Garbage"), veg<BreadAdOn>("EGG_BREAD", "Garbage"),
        veg<ButterAdOn>("EGG_BUTTER", "E3")},
       {"BREAKFAST_PLATE", "EGG", "EGG_CHICKEN", "EGG_BREAD", "EGG_BUTTER"},
       {"EGG", "EGG_BREAD", "EGG_BUTTER", "EGG_CHICKEN"}},
      {"EggBreadButterChicken", "SeaFood", 110, 0, "EggPlate0", &PG::eggComboId, cooked<Egg>("EGG"), "Garbage",
       {veg<BreadAdOn>("EGG_BREAD", "E1"), veg<ButterAdOn>("EGG_BUTTER", "E2"), sauce<ChickenAdOn>("EGG_CHICKEN", "E3")},
       {"BREAKFAST_PLATE", "EGG", "EGG_BREAD", "EGG_BUTTER", "EGG_CHICKEN"},
       {"EGG", "EGG_BREAD", "EGG_BUTTER", "EGG_CHICKEN"}},
      {"PancakeSauce", "SeaFood", 110, 0, "PanCakePlate0", &PG::panCakeComboId, cooked<PanCake>("PANCAKE"), "P1",
       {sauce<PanCakeAdOn>("PANCAKE_SAUCE", "P2")}, {"BREAKFAST_PLATE", "PANCAKE", "PANCAKE_SAUCE"},
       {"PANCAKE", "PANCAKE_SAUCE"}},
      // The newest of the cream ("adon1") and the topping ("adon2") lies right on the cake.
      {"CakeCreamTopping", "BurgerBakeryTables", 80, 0, "CakePlate0", &PG::CakeComboId, cooked<Cakes>("CAKE"),
       "Garbage", {cream("C2"), chocolate("C9")}, {"CAKE_PLATE", "CAKE", "CREAM_RED", "CHOCOLATE"},
       {"CAKE", "CHOCOLATE", "CREAM_RED"}},
      {"CakeToppingCream", "BurgerBakeryTables", 80, 0, "CakePlate0", &PG::CakeComboId, cooked<Cakes>("CAKE"),
       "Garbage", {chocolate("Garbage"), cream("C9")}, {"CAKE_PLATE", "CAKE", "CHOCOLATE", "CREAM_RED"},
       {"CAKE", "CREAM_RED", "CHOCOLATE"}},
      // The dishes of two cooked items: a poori or paratha alone names nothing; a shawarma bread or a
      // mandi rice alone already fits a recipe (which is why they are served only with the meat).
      // The poori is drawn first; the paratha's salad on top, its kebab and then its sauce right above it.
      {"PooriBhajiSauce", "BurgerBakeryTables", 50, 0, "PooriPlate0", &PG::pooriComboId, cooked<Poori>("POORI"),
       "Garbage", {second<Bhaji>("BHAJI", "B1_1"), sauce<AdOn2_2>("POORI_SAUCE", "B2_1")},
       {"POORI_PLATE", "POORI", "BHAJI", "POORI_SAUCE"}, {"POORI", "BHAJI", "POORI_SAUCE"}},
      {"PrathaKababSaladSauce", "BurgerBakeryTables", 90, 0, "PrathaPlate0", &PG::prathaComboId,
       cooked<Pratha>("PRATHA"), "Garbage",
       {second<Kabab>("KABAB", "B1_2"), veg<AdOn2_3>("PRATHA_SALAD", "B2_2"), sauce<AdOn4_3>("PRATHA_SAUCE", "B3_2")},
       {"PRATHA_PLATE", "PRATHA", "KABAB", "PRATHA_SALAD", "PRATHA_SAUCE"},
       {"PRATHA", "PRATHA_SAUCE", "KABAB", "PRATHA_SALAD"}},
      // The fries from their source join the bread alone; the meat then lies between them.
      {"ShawarmaFriesMeatSauce", "SeaFood", 125, 0, "ShawarmaPlate0", &PG::shawarmaComboId,
       cooked<ShawarmaBread>("SHAWARMA_BREAD"), "A1_3",
       {sweet<AdOn3_4>("SHAWARMA_FRIES", "A2_3", "adon3_4"), second<ShawarmaMeat>("SHAWARMA_MEAT", "A2_3"),
        sweet<AdOn1_4>("SHAWARMA_SOUCE", "A3_3")},
       {"SHAWARMA_BREAD", "SHAWARMA_FRIES", "SHAWARMA_MEAT", "SHAWARMA_SOUCE"},
       {"SHAWARMA_BREAD", "SHAWARMA_MEAT", "SHAWARMA_FRIES", "SHAWARMA_SOUCE"}},
      {"MandiMeatSauceSalad", "SeaFood", 124, 0, "MandiPlate0", &PG::mandiComboId2, cooked<MandiRice>("MANDI_RICE"),
       "B1_3",
       {second<MandiMeat>("MANDI_MEAT", "B1_3"), sauce<AdOn4_4>("MANDI_SOUCE", "B2_3"),
        veg<AdOn2_4>("MANDI_SALAD", "B3_3")},
       {"MANDI_RICE", "MANDI_MEAT", "MANDI_SOUCE", "MANDI_SALAD"},
       {"MANDI_RICE", "MANDI_MEAT", "MANDI_SOUCE", "MANDI_SALAD"}},
      // The BBQ sauce lies under everything; with the salad and no sauce the shashlik is no dish.
      {"ShashlikSaladSauce", "SeaFood", 30, 1, "ShashlikPlate0", &PG::shashlikComboId, cooked<Shashlik>("SHASHLIK"),
       "A1_0", {veg<AdOn1_1>("ONION_SALAD", "Garbage"), sauce<AdOn3_1>("BBQ_SAUCE", "A3_0")},
       {"SHASHLIK_PLATE", "SHASHLIK", "ONION_SALAD", "BBQ_SAUCE"}, {"BBQ_SAUCE", "SHASHLIK", "ONION_SALAD"}},
  };
}

std::vector<std::string> contentsOf(const Plate& plate) {
  std::vector<std::string> names;
  for (GameObject* item : plate.parentOfItems->children())
    if (auto* tapping = item->getComponent<TappingItems>())
      names.push_back(tapping->nameOfItem);
    else if (auto* picture = item->getComponent<Image>())
      names.push_back(picture->sprite());
  return names;
}

class DishNamingTest : public PlatesTest, public ::testing::WithParamInterface<DishCase> {};

TEST_P(DishNamingTest, EveryPlacementNamesAndPricesTheDishAsTheCatalogueDoes) {
  const DishCase& c = GetParam();
  playScene(c.scene, c.level, c.gpNumber);
  auto* plate = componentOf<DishPlate>(c.plate);
  ASSERT_NE(plate, nullptr);
  ProductsGame& catalogue = *ProductsGame::instance;
  auto catalogueSays = [&] { return (catalogue.*c.combo)(plate->orderNames); };

  CookingItem* main = c.main(*this);
  tapCooked(main);
  int price = main->priceOfItem;
  EXPECT_EQ(plate->idOfProduct, c.idAfterMain);
  EXPECT_EQ(plate->idOfProduct, catalogueSays());
  EXPECT_EQ(plate->priceOfServingItem, price);
  for (const Placement& step : c.addOns) {
    GameObject* addOn = step.make(*this);
    price += addOn->getComponent<TappingItems>()->priceOfItem;
    if (step.cooked) {
      engine.tap(addOn);
      frames(1);
    } else if (step.sweet) {
      gm().clickeOnSweet(addOn);
    } else if (step.vegetable) {
      gm().clickeOnVegitable(addOn);
    } else {
      gm().clickeOnSauce(addOn);
    }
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
