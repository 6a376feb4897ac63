// Levels of the first restaurant, the sea-food and breakfast kitchens and the bakery won the way a
// player wins them: by tapping sources, stoves, add-ons and plates where they are drawn, through the
// hit test, and letting time pass.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cooking/Stove.h"
#include "level/LevelHarness.h"
#include "platform/Image.h"
#include "serving/DishPlate.h"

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

  // The plate is tapped once its customer waits; it comes home empty before the next dish.
  void serve(const std::string& plateName, const std::string& id) {
    ASSERT_TRUE(waitFor([&] { return someoneWaitsFor(id); })) << "nobody came for " << id;
    const auto* plate = componentOf<DishPlate>(plateName);
    ASSERT_EQ(plate->idOfProduct, id);
    tapOnScreen(plateName);
    ASSERT_TRUE(plate->isSentToCustomer) << id << " was not taken";
    ASSERT_TRUE(waitFor([&] { return plate->gameObject()->activeInHierarchy() && !plate->isMainItemPlaced; }, 5));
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
  const std::vector<std::vector<std::string>> addOnsOf = {{}, {"PlatterSalad"}, {"PlatterKetchup", "PlatterSalad"}};
  const char* const ids[] = {"PL1", "PL2", "PL3"};
  for (size_t n = 0; n < 3; ++n) {
    SCOPED_TRACE(ids[n]);
    cook("PlatterBreadSource", "PlatterStove0");
    addOns(addOnsOf[n]);
    serve("PlatterPlate0", ids[n]);
  }
  expectWon();
}

TEST_F(DishLevelsTest, GolGappasAreWonByTaps) {
  playDishes("IndianTables", 12, 1, {"GG1", "GG2", "GG3"});
  const std::vector<std::vector<std::string>> addOnsOf = {{}, {"GolGapppayWater"}, {"GolGappayChanay", "GolGapppayWater"}};
  const char* const ids[] = {"GG1", "GG2", "GG3"};
  for (size_t n = 0; n < 3; ++n) {
    SCOPED_TRACE(ids[n]);
    cook("GolGappayButton", "GolGapppayStove0");
    addOns(addOnsOf[n]);
    serve("GolGappayPlate0", ids[n]);
  }
  expectWon();
}

// The gulab jamun and the coconut reach their plates by themselves.
TEST_F(DishLevelsTest, AGulabJamunAndACoconutAreWonByTaps) {
  playDishes("IndianTables", 12, 1, {"GJ", "N1"});
  madeOnto("GhulabJaminButton", "GhulabJaminPlate0");
  serve("GhulabJaminPlate0", "GJ");
  madeOnto("NarialButton", "NarialPlate0");
  serve("NarialPlate0", "N1");
  expectWon();
}

// "F3" takes a hot-dog bun from its source, laid before the sauce.
TEST_F(DishLevelsTest, FriedFishIsWonByTaps) {
  playDishes("IndianTables", 12, 1, {"F1", "F2", "F3"});
  const std::vector<std::vector<std::string>> addOnsOf = {{}, {"AdOn4"}, {"HotDogBuns", "AdOn4"}};
  const char* const ids[] = {"F1", "F2", "F3"};
  for (size_t n = 0; n < 3; ++n) {
    SCOPED_TRACE(ids[n]);
    cook("FishSource", "FishStove0");
    addOns(addOnsOf[n]);
    serve("FishPlate0", ids[n]);
  }
  expectWon();
}

// ---- The sea-food kitchen and the breakfast table

TEST_F(DishLevelsTest, FriedRiceIsWonByTaps) {
  playDishes("SeaFood", 30, 1, {"B1_0", "B2_0", "B3_0"});
  const std::vector<std::vector<std::string>> addOnsOf = {{}, {"AdOn4_1"}, {"AdOn2_1", "AdOn4_1"}};
  const char* const ids[] = {"B1_0", "B2_0", "B3_0"};
  for (size_t n = 0; n < 3; ++n) {
    SCOPED_TRACE(ids[n]);
    cook("ChiniesRiceSource", "Chinies_Rice_Stove0");
    addOns(addOnsOf[n]);
    serve("ChiniesRicePlate0", ids[n]);
  }
  expectWon();
}

TEST_F(DishLevelsTest, EggsAndPancakesAreWonByTaps) {
  playDishes("SeaFood", 112, 0, {"E1", "E2", "E3", "P1", "P2"});
  const std::vector<std::vector<std::string>> eggAddOns = {
      {"BreadAdOn"}, {"BreadAdOn", "ButterAdOn"}, {"ChickenAdOn", "BreadAdOn", "ButterAdOn"}};
  const char* const eggs[] = {"E1", "E2", "E3"};
  for (size_t n = 0; n < 3; ++n) {
    SCOPED_TRACE(eggs[n]);
    cook("EggSource", "EggStove0");
    addOns(eggAddOns[n]);
    serve("EggPlate0", eggs[n]);
  }
  cook("PanCakeSource", "PanCakeStove0");
  serve("PanCakePlate0", "P1");
  cook("PanCakeSource", "PanCakeStove0");
  addOns({"PanCakeAdOn"});
  serve("PanCakePlate0", "P2");
  expectWon();
}

// ---- The bakery

// Every cake: each cream alone, then each cream with each topping.
TEST_F(DishLevelsTest, CakesAreWonByTaps) {
  const std::vector<std::string> creams = {"CreamYellowAdOn", "CreamRedAdOn", "CreamPurpleAdOn"};
  const std::vector<std::string> toppings = {"StrawbrryAdOn", "PurpleBerryAdOn", "ChocolateAdOn"};
  std::vector<std::string> ids;
  std::vector<std::vector<std::string>> addOnsOf;
  for (size_t c = 0; c < 3; ++c) {
    ids.push_back("C" + std::to_string(c + 1));
    addOnsOf.push_back({creams[c]});
  }
  for (size_t c = 0; c < 3; ++c)
    for (size_t t = 0; t < 3; ++t) {
      ids.push_back("C" + std::to_string(4 + 3 * c + t));
      addOnsOf.push_back({toppings[t], creams[c]});
    }
  playDishes("BurgerBakeryTables", 80, 0, ids);
  for (size_t n = 0; n < ids.size(); ++n) {
    SCOPED_TRACE(ids[n]);
    cook("CakesSource", "CakeStove0");
    addOns(addOnsOf[n]);
    serve("CakePlate0", ids[n]);
  }
  expectWon();
}

}  // namespace
}  // namespace zestoria::test
