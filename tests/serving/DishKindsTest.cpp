// What the sea-food, breakfast, bakery, Indian, fish and fried-rice plates do beyond naming their
// dish: the tutorial steps they ask for and when, the taps that hide the hint, how their contents rest
// once the main item lands, the fried rice's bin, the fish plates' long picture and the coconut gate.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "cooking/Cakes.h"
#include "cooking/ChiniesRice.h"
#include "cooking/Egg.h"
#include "cooking/Fish.h"
#include "cooking/FishChinese.h"
#include "cooking/GhulabJamin.h"
#include "cooking/GolGappayButton.h"
#include "cooking/Narial.h"
#include "cooking/Stove.h"
#include "cooking/PanCake.h"
#include "cooking/PlatterBread.h"
#include "level/Customer.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "serving/CakePlate.h"
#include "serving/ChiniesRicePlate.h"
#include "serving/EggPlate.h"
#include "serving/FishChinesePlate.h"
#include "serving/FishPlate.h"
#include "serving/GhulabJaminPlate.h"
#include "serving/GolGappayPlate.h"
#include "serving/NarialPlate.h"
#include "serving/PanCakeAdOn.h"
#include "serving/PanCakePlate.h"
#include "serving/PlatesTest.h"
#include "serving/PlatterPlate.h"

namespace zestoria::test {
namespace {

using M = PlateManager;
constexpr int kBinFlightFrames = 18;  // 0.3 s

// One plate of a kind on the counter, in place of the scene's, and its cooked main item on a stove.
struct Kind {
  const char* name;
  std::function<DishPlate*(PlatesTest&)> plate;
  std::function<CookingItem*(PlatesTest&)> main;
};

template <typename P, typename F>
Kind kind(const char* name, std::vector<Ref<P>> M::*list, const char* food) {
  return {name, [list](PlatesTest& t) { return t.addPlate(list, "Plate"); },
          [food](PlatesTest& t) { return t.cookedOnStove<F>(food); }};
}

Kind cake() { return kind<CakePlate, Cakes>("Cake", &M::cakePlates, "CAKE"); }
Kind pancake() { return kind<PanCakePlate, PanCake>("PanCake", &M::panCakePlates, "PANCAKE"); }
Kind egg() { return kind<EggPlate, Egg>("Egg", &M::eggPlates, "EGG"); }
Kind golGappa() { return kind<GolGappayPlate, GolGappayButton>("GolGappa", &M::golGapppayPlates, "GOLGAPPA_PURI"); }
Kind breakfastFish() {
  return kind<FishChinesePlate, FishChinese>("BreakfastFish", &M::fishChinesePlates, "BREAKFAST_FISH");
}
Kind platter() { return kind<PlatterPlate, PlatterBread>("Platter", &M::platterPlates, "PLATTER_BREAD"); }
Kind gulabJamun() { return kind<GhulabJaminPlate, GhulabJamin>("GulabJamun", &M::ghulabJaminPlates, "GHULAB_JAMIN"); }
Kind coconut() { return kind<NarialPlate, Narial>("Coconut", &M::narialPlates, "NARIAL"); }
Kind fish() { return kind<FishPlate, Fish>("Fish", &M::fishPlates, "FRIED_FISH"); }
Kind rice() { return kind<ChiniesRicePlate, ChiniesRice>("Rice", &M::chiniesRicePlates, "CHINIES_RICE"); }

class DishKindsTest : public PlatesTest {
 public:
  // A level in which nobody orders these dishes.
  void playQuiet(int sideTarget = 0, const std::string& scene = "IndianTables", int level = 12) {
    LevelRecord record;
    record.level = level;
    record.sideTarget = sideTarget;
    record.rows = {{"A1"}};
    record.customerTime = 900;
    play(record, scene);
  }
  DishPlate* ready(const Kind& k) {
    DishPlate* plate = k.plate(*this);
    tapCooked(k.main(*this));
    return plate;
  }
  // Two quick taps on a plate nobody takes.
  void bin(DishPlate* plate) {
    tap(plate->gameObject()->name());
    tap(plate->gameObject()->name());
  }
};

// ---- Tutorial steps

enum class Trigger { ServingTap, Placement, Reset };

struct StepCase {
  Kind kind;
  Trigger trigger;
  const char* id;
  double after;                     // seconds from the trigger
  std::optional<std::string> flag;  // stored as 1 before the level
  bool expected = true;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.kind.name << " " << c.id; }

class DelayedStepTest : public DishKindsTest, public ::testing::WithParamInterface<StepCase> {};

// The step comes at its time after its trigger, also when no customer takes the plate; the egg
// plate's only while its stored flag is 1.
TEST_P(DelayedStepTest, TheStepComesAtItsTime) {
  const StepCase& c = GetParam();
  if (c.flag) storeInt(*c.flag, 1);
  playQuiet();
  DishPlate* plate = c.kind.plate(*this);
  CookingItem* main = c.kind.main(*this);
  double after = c.after;
  if (c.trigger == Trigger::Placement) {
    tapCooked(main);
  } else {
    tapCooked(main);
    seconds(1);
    if (c.trigger == Trigger::ServingTap) {
      tap(plate->gameObject()->name());
    } else {
      bin(plate);
      after += kBinFlightFrames / 60.0;
    }
  }
  EXPECT_FALSE(sent(c.id));
  seconds(after - 0.05);
  EXPECT_FALSE(sent(c.id));
  seconds(0.1);
  EXPECT_EQ(sent(c.id), c.expected);
  if (!c.expected) {
    seconds(5);
    EXPECT_FALSE(sent(c.id));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DelayedStepTest,
    ::testing::Values(StepCase{pancake(), Trigger::ServingTap, "D3Drink", 6, {}},
                      StepCase{egg(), Trigger::ServingTap, "PanCakeButton", 2.5, "isEggPlateTutorialPlayed"},
                      StepCase{egg(), Trigger::ServingTap, "PanCakeButton", 2.5, {}, false},
                      StepCase{golGappa(), Trigger::ServingTap, "NARIAL", 7, {}},
                      StepCase{platter(), Trigger::ServingTap, "NARIAL", 8, {}},
                      StepCase{breakfastFish(), Trigger::ServingTap, "LemonDrinkD6", 6, {}},
                      StepCase{coconut(), Trigger::Placement, "NARIALPLATE", 0.1, {}},
                      StepCase{cake(), Trigger::Reset, "D2", 5, {}}),
    [](const auto& info) {
      return std::string(info.param.kind.name) + (info.param.expected ? "" : "WithoutItsFlag");
    });

// Which kinds send "A1" when their main item lands.
TEST_F(DishKindsTest, TheMainItemsTutorialId) {
  struct Case {
    Kind kind;
    bool sendsA1;
  };
  for (const Case& c : {Case{cake(), false}, Case{pancake(), true}, Case{egg(), true}, Case{golGappa(), true},
                        Case{gulabJamun(), false}, Case{coconut(), true}}) {
    SCOPED_TRACE(c.kind.name);
    playQuiet();
    Tutorial::instance->requestedIds.clear();
    ready(c.kind);
    EXPECT_EQ(sent("A1"), c.sendsA1);
  }
}

// The hint is hidden on every tap of a cake or breakfast-fish plate, empty or not; on the others only
// by a tap that serves; never on a fish or fried-rice plate while their stored flag is 0.
TEST_F(DishKindsTest, WhichTapsHideTheHint) {
  struct Case {
    Kind kind;
    int hiddenByAnEmptyTap;
    int hiddenByAServingTap;
  };
  // The fish plate first: the breakfast fish's routing runs the step that sets the fish plate's flag.
  for (const Case& c : {Case{fish(), 0, 0}, Case{rice(), 0, 0}, Case{cake(), 1, 1}, Case{breakfastFish(), 1, 1},
                        Case{pancake(), 0, 1}, Case{egg(), 0, 1}, Case{golGappa(), 0, 1}, Case{platter(), 0, 1},
                        Case{gulabJamun(), 0, 1}, Case{coconut(), 0, 1}}) {
    SCOPED_TRACE(c.kind.name);
    playQuiet();
    const int& hidden = Tutorial::instance->offTutorialCalls;
    DishPlate* plate = c.kind.plate(*this);
    int before = hidden;
    tap(plate->gameObject()->name());
    EXPECT_EQ(hidden - before, c.hiddenByAnEmptyTap);
    tapCooked(c.kind.main(*this));
    before = hidden;
    tap(plate->gameObject()->name());
    EXPECT_EQ(hidden - before, c.hiddenByAServingTap);
  }
}

// ---- Contents

// After the main item alone the first generation's punch leaves the contents at 1.02 wide; the fish
// and fried-rice plates rest at 1. The puris lie larger than anything else.
TEST_F(DishKindsTest, TheContentsRestAfterTheMainItemAlone) {
  struct Case {
    Kind kind;
    Vec3 rest;
    Vec3 mainScale = Vec3::one();
  };
  const Vec3 punched{1.02f, 1, 1};
  for (const Case& c : {Case{cake(), punched}, Case{pancake(), punched}, Case{egg(), punched},
                        Case{golGappa(), punched, {1.6f, 1.6f, 0}}, Case{breakfastFish(), punched},
                        Case{platter(), punched}, Case{gulabJamun(), punched}, Case{coconut(), punched},
                        Case{fish(), Vec3::one()}, Case{rice(), Vec3::one()}}) {
    SCOPED_TRACE(c.kind.name);
    playQuiet();
    DishPlate* plate = ready(c.kind);
    seconds(1);
    EXPECT_TRUE(nearlyEqual(plate->parentOfItems->transform().localScale(), c.rest, 1e-4f));
    const CookingItem* main = nullptr;
    for (GameObject* item : plate->parentOfItems->children())
      if (auto* food = item->getComponent<CookingItem>()) main = food;
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(nearlyEqual(main->transform().localScale(), c.mainScale, 1e-4f));
  }
}

// The leaf peeks out below the bread; the syrup laid with a gulab jamun fades in over 2 s, and the
// gulab jamun knows it lies on its plate.
TEST_F(DishKindsTest, ThePicturesLaidWithTheMainItem) {
  playQuiet();
  auto* platterPlate = static_cast<PlatterPlate*>(platter().plate(*this));
  platterPlate->leaf = "platterLeaf";
  tapCooked(platter().main(*this));
  GameObject* leaf = platterPlate->parentOfItems->child(0);
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->getComponent<Image>()->sprite(), "platterLeaf");
  EXPECT_TRUE(nearlyEqual(leaf->transform().localPosition(), {0, -10, 0}, 1e-4f));
  EXPECT_FALSE(leaf->getComponent<Image>()->tapTarget());

  auto* jamunPlate = static_cast<GhulabJaminPlate*>(gulabJamun().plate(*this));
  jamunPlate->ghulabGminRight = {"jamunBowl"};
  jamunPlate->sheeraSprite = "jamunSyrup";
  CookingItem* jamun = gulabJamun().main(*this);
  tapCooked(jamun);
  EXPECT_TRUE(static_cast<GhulabJamin*>(jamun)->isCookedItemplaced);
  ASSERT_EQ(jamunPlate->parentOfItems->childCount(), 3u);
  Image* syrup = jamunPlate->parentOfItems->child(2)->getComponent<Image>();
  EXPECT_EQ(syrup->sprite(), "jamunSyrup");
  const Vec3 spot = jamunPlate->positionOfItems->transform().position();
  EXPECT_TRUE(nearlyEqual(syrup->gameObject()->transform().position(), {spot.x, spot.y * 1.07f, spot.z}, 1e-3f));
  EXPECT_LT(syrup->alpha(), 0.1f);
  seconds(1);
  EXPECT_GT(syrup->alpha(), 0.2f);
  EXPECT_LT(syrup->alpha(), 0.8f);
  seconds(1.1);
  EXPECT_FLOAT_EQ(syrup->alpha(), 1);
}

// The pancake plate takes one sauce; a second finds no plate and its list keeps three names.
TEST_F(DishKindsTest, APancakeTakesOneSauce) {
  playQuiet();
  DishPlate* plate = ready(pancake());
  gm().clickeOnSauce(portion<PanCakeAdOn>("PANCAKE_SAUCE"));
  GameObject* second = portion<PanCakeAdOn>("PANCAKE_SAUCE");
  gm().clickeOnSauce(second);
  EXPECT_TRUE(second->isDestroying());
  EXPECT_EQ(plate->orderNames.size(), 3u);
}

// ---- The fried rice's bin

// A binned fried-rice plate breaks no side target and ends no buffet table; it comes back empty.
TEST_F(DishKindsTest, ABinnedFriedRicePlateBreaksNothing) {
  struct Case {
    const char* scene;
    int level;
  };
  for (const Case& c : {Case{"SeaFood", 30}, Case{"SeaFoodBuffet", 147}}) {
    SCOPED_TRACE(c.scene);
    playQuiet(/*sideTarget=*/2, c.scene, c.level);
    DishPlate* plate = ready(rice());
    bin(plate);
    seconds(1);
    EXPECT_FALSE(plate->isMainItemPlaced);
    EXPECT_EQ(plate->doubleTap, 0);
    EXPECT_FALSE(gm().sideTargetStatus);
    seconds(5);
    EXPECT_TRUE(failures().empty());
  }
}

// In a bonus level the drop is counted at the second tap, before the plate reaches the bin.
TEST_F(DishKindsTest, AFriedRiceDropCountsAtTheSecondTap) {
  storeInt("BonusLevel", 1);
  playQuiet(0, "SeaFood", 30);
  DishPlate* plate = ready(rice());
  LogCapture log;
  tap(plate->gameObject()->name());
  EXPECT_FALSE(log.contains("bonus level"));
  tap(plate->gameObject()->name());
  EXPECT_TRUE(log.contains("bonus level"));
  EXPECT_TRUE(plate->isMainItemPlaced);  // still on its way
}

// ---- The scenes' fish and coconut plates

// With the fish at its top tier every fish plate of the scene shows the long plate from the start.
TEST_F(DishKindsTest, FishPlatesShowTheLongPlateAtTheFishsTopTier) {
  storeInt("UPGRADED_MEAT_FISH_2", 1);
  playQuiet();
  ASSERT_FALSE(plates().fishPlates.empty());
  for (const auto& plate : plates().fishPlates) EXPECT_EQ(plate->getComponent<Image>()->sprite(), "servingPlateFishLong");
}

// The coconut board takes no coconut while the first three coconut plates hold one; serving one of
// them lets the next coconut in.
TEST_F(DishKindsTest, TheCoconutBoardWaitsForAFreeCoconutPlate) {
  storeInt("UNLOCK_NARIAL_PLATE_1", 1);
  storeInt("UNLOCK_NARIAL_PLATE_2", 1);
  LevelRecord record;
  record.level = 12;
  record.rows = {{"N1"}};
  record.customerTime = 900;
  record.unlocks = shippedUnlocks(12);
  play(record, "IndianTables");
  closeGirlPopup();
  const auto* board = componentOf<Stove>("NarialStove0");
  ASSERT_NE(board, nullptr);
  GameObject* source = object("NarialButton");  // before its copies, which carry its name
  auto cut = [&](int coconuts) {
    auto onPlates = [&] {
      int n = 0;
      for (const auto& plate : plates().narialPlates) n += plate->isMainItemPlaced ? 1 : 0;
      return n;
    };
    const int before = onPlates();
    tapOnScreen(source);
    return waitFor([&] { return onPlates() == before + coconuts; }, 15) && board->isFree;
  };
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(cut(1)) << "coconut " << i;
  tapOnScreen(source);
  EXPECT_TRUE(board->isFree);
  seconds(10);
  EXPECT_TRUE(board->isFree);

  ASSERT_TRUE(waitFor([&] { return someoneWaitsFor("N1"); }));
  tapOnScreen("NarialPlate1");
  ASSERT_TRUE(waitFor([&] { return !plates().narialPlates[1]->isMainItemPlaced; }, 5));
  EXPECT_TRUE(cut(1));
}

}  // namespace
}  // namespace zestoria::test
