// A tapped cooked item goes to the first plate of its kind that passes that kind's test, and the plate
// frees its stove; with no such plate it stays on its stove. The burger's rule needs the buns.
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
#include "cooking/Jalaibi.h"
#include "cooking/Kabab.h"
#include "cooking/MandiMeat.h"
#include "cooking/MandiRice.h"
#include "cooking/Narial.h"
#include "cooking/PanCake.h"
#include "cooking/Patty.h"
#include "cooking/PlatterBread.h"
#include "cooking/Poori.h"
#include "cooking/Pratha.h"
#include "cooking/Shashlik.h"
#include "cooking/ShawarmaBread.h"
#include "cooking/ShawarmaMeat.h"
#include "cooking/Stove.h"
#include "serving/CakePlate.h"
#include "serving/ChiniesRicePlate.h"
#include "serving/DosaPlate.h"
#include "serving/EggPlate.h"
#include "serving/FishChinesePlate.h"
#include "serving/FishPlate.h"
#include "serving/GhinghaPlate.h"
#include "serving/GhulabJaminPlate.h"
#include "serving/GolGappayPlate.h"
#include "serving/JalaibiPlate.h"
#include "serving/MandiPlate.h"
#include "serving/NarialPlate.h"
#include "serving/PanCakePlate.h"
#include "serving/PattyPlate.h"
#include "serving/PlatesTest.h"
#include "serving/PlatterPlate.h"
#include "serving/PooriPlate.h"
#include "serving/PrathaPlate.h"
#include "serving/ShashlikPlate.h"
#include "serving/ShawarmaPlate.h"
#include "serving/SheeraPlate.h"

namespace zestoria::test {
namespace {

// What a case made: the item on its stove, the plate that must take it and the flag that says so,
// and the plate before it in its list, which must not.
struct Made {
  CookingItem* item = nullptr;
  Plate* expected = nullptr;
  Plate* skipped = nullptr;
  std::function<bool()> landed;
};

struct CookedCase {
  const char* food;
  const char* tutorialId;  // the step the row sends; nullptr: none
  int level;               // the one level it is sent on (0: every level)
  std::function<Made(PlatesTest&)> make;
};

void PrintTo(const CookedCase& c, std::ostream* os) { *os << c.food; }

// Two plates of the kind: the first locked (or failing the row's own test), the second ready.
template <typename F, typename P>
std::function<Made(PlatesTest&)> twoPlates(std::vector<Ref<P>> PlateManager::*list, bool P::*flag,
                                           std::function<void(P& skipped, P& ready)> arrange = nullptr) {
  return [list, flag, arrange](PlatesTest& t) {
    P* first = t.addPlate(list, "First");
    P* second = t.addPlate(list, "Second");
    if (arrange)
      arrange(*first, *second);
    else
      first->isLocked = true;
    F* item = t.cookedOnStove<F>("Cooked");
    return Made{item, second, first, [second, flag] { return second->*flag; }};
  };
}

template <typename F, typename P>
CookedCase plainRow(const char* food, std::vector<Ref<P>> PlateManager::*list, const char* id = nullptr,
                    int level = 0) {
  return {food, id, level, twoPlates<F, P>(list, &P::isMainItemPlaced)};
}

std::vector<CookedCase> cookedRows() {
  using M = PlateManager;
  return {
      plainRow<Cakes>("Cakes", &M::cakePlates),
      plainRow<Egg>("Egg", &M::eggPlates, "EggBreadButton"),
      plainRow<Ghinga>("Ghinga", &M::ghinghaPlates, "LobsterPlate"),
      plainRow<GolGappayButton>("GolGappayButton", &M::golGapppayPlates, "GG1WATER"),
      plainRow<PanCake>("PanCake", &M::panCakePlates, "PanCakePlate"),
      plainRow<FishChinese>("FishChinese", &M::fishChinesePlates, "FishPlate"),
      plainRow<PlatterBread>("PlatterBread", &M::platterPlates, "PL1PLATE"),
      plainRow<GhulabJamin>("GhulabJamin", &M::ghulabJaminPlates, "GJPLATE"),
      plainRow<Narial>("Narial", &M::narialPlates),
      plainRow<Fish>("Fish", &M::fishPlates, "B2", 4),
      plainRow<Shashlik>("Shashlik", &M::shashlikPlates, "A2_0", 23),
      plainRow<ChiniesRice>("ChiniesRice", &M::chiniesRicePlates, "B2_0", 24),
      plainRow<Dosa>("Dosa", &M::dosaPlates, "A2_1", 46),
      plainRow<Poori>("Poori", &M::pooriPlates),
      // The bhaji and the kebab go to the first plate still without one, poori or paratha there or not.
      {"Bhaji", nullptr, 0,
       twoPlates<Bhaji, PooriPlate>(&M::pooriPlates, &PooriPlate::isBhajiPlaced,
                                    [](PooriPlate& first, PooriPlate& ready) { first.isBhajiPlaced = true; })},
      plainRow<Jalaibi>("Jalaibi", &M::sheeraPlates),
      plainRow<Pratha>("Pratha", &M::prathaPlates, "B2_2", 87),
      {"Kabab", nullptr, 0,
       twoPlates<Kabab, PrathaPlate>(&M::prathaPlates, &PrathaPlate::isKababPlaced,
                                     [](PrathaPlate& first, PrathaPlate& ready) { first.isKababPlaced = true; })},
      plainRow<ShawarmaBread>("ShawarmaBread", &M::shawarmaPlates),
      // The shawarma meat waits for the bread; the mandi meat does not wait for the rice.
      {"ShawarmaMeat", "A2_3", 123,
       twoPlates<ShawarmaMeat, ShawarmaPlate>(
           &M::shawarmaPlates, &ShawarmaPlate::isMeatPlaced,
           [](ShawarmaPlate& first, ShawarmaPlate& ready) { ready.isBreadPlaced = ready.isMainItemPlaced = true; })},
      plainRow<MandiRice>("MandiRice", &M::mandiPlates),
      {"MandiMeat", "B2_3", 124,
       twoPlates<MandiMeat, MandiPlate>(&M::mandiPlates, &MandiPlate::isMeatPlaced,
                                        [](MandiPlate& first, MandiPlate& ready) { first.isMeatPlaced = true; })},
  };
}

class CookedRoutingTest : public PlatesTest, public ::testing::WithParamInterface<CookedCase> {};

TEST_P(CookedRoutingTest, TheFirstPlateThatPassesTakesItAndFreesTheStove) {
  const CookedCase& c = GetParam();
  playScene();
  if (c.level) gm().levelNumber = c.level;
  const Made made = c.make(*this);
  Stove* stove = made.item->occupiesStove.get();
  ASSERT_NE(stove, nullptr);

  tapCooked(made.item);

  EXPECT_TRUE(made.landed());
  EXPECT_EQ(made.item->gameObject()->parent(), made.expected->parentOfItems.get());
  EXPECT_EQ(made.skipped->parentOfItems->childCount(), 0u);
  EXPECT_TRUE(stove->isFree);
  EXPECT_EQ(stove->itemOnStove, nullptr);
  EXPECT_EQ(made.item->occupiesStove, nullptr);
  if (dynamic_cast<DishPlate*>(made.expected)) {  // a syrup bowl only holds its jalebi
    ASSERT_FALSE(made.expected->orderNames.empty());
    EXPECT_EQ(made.expected->orderNames.back(), "Cooked");
    EXPECT_EQ(made.expected->priceOfServingItem, 20);
  }
  if (c.tutorialId) {
    EXPECT_TRUE(sent(c.tutorialId)) << c.tutorialId;
  }
}

// With the only plate busy, the item stays where it is, on a stove that stays taken.
TEST_P(CookedRoutingTest, WithNoPlateThatPassesItStaysOnItsStove) {
  const CookedCase& c = GetParam();
  playScene();
  const Made made = c.make(*this);
  made.expected->isLocked = true;  // every row's test skips a locked plate
  Stove* stove = made.item->occupiesStove.get();

  tapCooked(made.item);

  EXPECT_EQ(made.item->gameObject()->parent(), stove->gameObject());
  EXPECT_EQ(stove->itemOnStove, made.item->gameObject());
  EXPECT_FALSE(stove->isFree);
}

INSTANTIATE_TEST_SUITE_P(EveryRow, CookedRoutingTest, ::testing::ValuesIn(cookedRows()),
                         [](const auto& info) { return std::string(info.param.food); });

// ---- The burger

class BurgerRuleTest : public PlatesTest {
 public:
  void SetUp() override {
    playScene();
    plates().pattyPlates.clear();  // four plates of the test's own in place of the scene's
    for (int i = 0; i < 4; ++i) {
      PattyPlate* plate = addPlate(&PlateManager::pattyPlates, "Burger" + std::to_string(i), "BURGER_PLATE");
      plate->BunTop = GameObject::create("BunTop" + std::to_string(i));
      plate->BunBottom = GameObject::create("BunBottom" + std::to_string(i));
      plate->BunTop->setActive(false);
      plate->BunBottom->setActive(false);
      burgers.push_back(plate);
    }
    bunButton = GameObject::create("BunButton");
    plates().BunButton = bunButton;
  }
  std::vector<PattyPlate*> burgers;
  GameObject* bunButton = nullptr;
};

// The bun button gives buns to the first plate without them (plate 1 even while locked; plates 2 to
// 4 only once bought), and a patty goes to the first plate with buns and no patty.
TEST_F(BurgerRuleTest, ThePattyGoesToTheFirstPlateWithItsBuns) {
  burgers[0]->isLocked = true;
  burgers[1]->isLocked = true;
  plates().onBunSelectedCallBack();
  EXPECT_TRUE(burgers[0]->isBunAdded1);
  EXPECT_TRUE(burgers[0]->BunTop->activeSelf());
  plates().onBunSelectedCallBack();
  EXPECT_FALSE(burgers[1]->isBunAdded2) << "plate 2 is locked";
  EXPECT_TRUE(burgers[2]->isBunAdded3);
  EXPECT_TRUE(sent("BURGERPATTY"));

  // Plate 1 is locked, so the gate's free plate is plate 2, yet the patty goes to plate 1, the first
  // with buns; the next to plate 3.
  Patty* patty = cookedOnStove<Patty>("PATTY");
  tapCooked(patty);
  EXPECT_TRUE(burgers[0]->isPattyAdded);
  EXPECT_EQ(burgers[0]->plateNo, 0);
  EXPECT_FALSE(burgers[0]->BunTop->activeSelf());
  Patty* second = cookedOnStove<Patty>("PATTY");
  tapCooked(second);
  EXPECT_TRUE(burgers[2]->isPattyAdded);
  EXPECT_EQ(burgers[2]->plateNo, 2);
}

// A free plate but no buns anywhere: the bun button shakes and the patty stays on its stove. With
// every plate holding its patty nothing shakes.
TEST_F(BurgerRuleTest, WithoutBunsThePattyStaysAndTheBunButtonShakes) {
  const Vec3 home = bunButton->transform().position();
  Patty* patty = cookedOnStove<Patty>("PATTY");
  tapCooked(patty);
  EXPECT_NE(patty->occupiesStove, nullptr);
  EXPECT_TRUE(plates().isAnimRunningBun);
  seconds(1);
  EXPECT_FALSE(plates().isAnimRunningBun);
  EXPECT_EQ(bunButton->transform().position(), home);

  for (PattyPlate* plate : burgers) plate->isMainItemPlaced = true;
  tapCooked(patty);
  EXPECT_FALSE(plates().isAnimRunningBun);
}

}  // namespace
}  // namespace zestoria::test
