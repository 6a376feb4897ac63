// The self-running drink machines in the shipped scenes (the soda fountain on the sea-food kitchen's
// layout 1, the coffee machine on its layout 0, the lassi pot on the bakery's layout 0, the sugar-cane
// machine on its layout 1) and the Indian dishes hub: runs, clones per tier, the flip-book's frame
// time, holders filled in list order, taps and automatic serving, and nothing served twice.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/Customer.h"
#include "level/LevelHarness.h"
#include "platform/Image.h"
#include "stations/Chatti_Lassi.h"
#include "stations/CoffeeCup.h"
#include "stations/CoffeeHolder.h"
#include "stations/CoffeeMachine.h"
#include "stations/DrinkHolder.h"
#include "stations/GlassHolder_Soda.h"
#include "stations/GlassHolder_SugerCane.h"
#include "stations/HummusHolder.h"
#include "stations/IndianDishesHolderManager.h"
#include "stations/Juicer_Soda.h"
#include "stations/MachineDrink.h"
#include "stations/Nan.h"
#include "stations/NanHolder.h"
#include "stations/SugerCaneMachine.h"
#include "stations/UnlockHummasHolder.h"

namespace zestoria::test {
namespace {

using P = ItemsEconomy::Property;

// Where each machine stands: the level that shows its layout, and its objects.
struct Machine {
  const char* name;
  int level;
  const char* scene;
  const char* holderPrefix;  // holders are prefix0, prefix1, prefix2
  const char* id;
};
const Machine kSoda{"Soda", 30, "SeaFood", "SodaHolder", "D1_0"};
const Machine kLassi{"Lassi", 52, "BurgerBakeryTables", "LassiHolder", "C1_1"};
const Machine kSugerCane{"SugerCane", 90, "BurgerBakeryTables", "SugerCaneHolder", "C1_2"};
const Machine kCoffee{"Coffee", 127, "SeaFood", "CoffeeHolder", "D1_3"};

class DrinkMachineTest : public LevelTest {
 protected:
  // The machine's level with every run time `runTime`, the given keys bought and patient customers.
  void playAt(const Machine& m, std::vector<std::vector<std::string>> rows, const std::vector<std::string>& keys = {},
              int runTime = 2) {
    for (const std::string& key : keys) storeInt(key, 1);
    for (P time : {P::TIMER_OF_JUICE_SUGER_CANE_MACHINE, P::TIMER_OF_SODA_MACHINE, P::TIMER_OF_CHATTI_LASSI})
      ItemsEconomy::instance->set(time, runTime);
    LevelRecord record;
    record.level = m.level;
    record.gpNumber = m.level > 40 ? 0 : 1;  // as the bands store it
    record.rows = std::move(rows);
    record.customerTime = 900;
    play(record, m.scene);
    closeGirlPopup();
  }
  DrinkHolder& holder(const Machine& m, int i) const {
    auto* h = componentOf<DrinkHolder>(m.holderPrefix + std::to_string(i));
    EXPECT_NE(h, nullptr);
    return *h;
  }
  MachineDrink* parkedOn(const Machine& m, int i) const {
    GameObject* drink = holder(m, i).parked();
    return drink ? drink->getComponent<MachineDrink>() : nullptr;
  }
  IndianDishesHolderManager& hub() const { return *gm().indianDishesHolderManager; }
  SugerCaneMachine& sugerCane() const { return *componentOf<SugerCaneMachine>("SugerCaneMachine"); }
  // A tap on the parked drink for the customer who waits for it.
  void serveByTap(const Machine& m, int i) {
    ASSERT_TRUE(waitFor([&] { return someoneWaitsFor(m.id); })) << "nobody came for " << m.id;
    MachineDrink* drink = parkedOn(m, i);
    ASSERT_NE(drink, nullptr);
    tapOnScreen(drink->gameObject());
    ASSERT_TRUE(drink->isSentToCustomer) << m.id << " was not taken";
  }
};

TEST_F(DrinkMachineTest, TheTopTierMakesThreeGlassesTheFreeHoldersTakeTwoAndTheThirdGoes) {
  playAt(kSugerCane, {{"A1"}}, {GameConstants::unlockJuice_Suger_Cane_Glasses + "2"});  // slot 1 stays unbought
  SugerCaneMachine& machine = sugerCane();
  ASSERT_TRUE(machine.isWorking);
  EXPECT_EQ(machine.glassToMake, 3);
  ASSERT_TRUE(waitFor([&] { return !machine.isWorking; }, 5));
  const Ref<GameObject> third = machine.glassClone;
  frames(1);
  EXPECT_NE(parkedOn(kSugerCane, 0), nullptr);
  EXPECT_EQ(parkedOn(kSugerCane, 1), nullptr);
  EXPECT_NE(parkedOn(kSugerCane, 2), nullptr);
  EXPECT_NE(parkedOn(kSugerCane, 0), parkedOn(kSugerCane, 2));
  EXPECT_FALSE(third.alive());
}

TEST_F(DrinkMachineTest, AGlassServedDuringARunLeavesItsHolderEmptyUntilTheRunFillsIt) {
  playAt(kSugerCane, {{"C1_2"}, {"C1_2"}, {"C1_2"}}, {GameConstants::unlockJuice_Suger_Cane_Glasses + "1"}, 10);
  SugerCaneMachine& machine = sugerCane();
  ASSERT_TRUE(waitFor([&] { return !machine.isWorking; }, 15));
  ASSERT_NE(parkedOn(kSugerCane, 1), nullptr);
  seconds(1);  // both glasses land

  serveByTap(kSugerCane, 0);
  ASSERT_TRUE(waitFor([&] { return holder(kSugerCane, 0).isFree; }, 5));
  EXPECT_TRUE(machine.isWorking) << "serving restarts the machine";
  serveByTap(kSugerCane, 1);
  ASSERT_TRUE(waitFor([&] { return holder(kSugerCane, 1).isFree; }, 5));
  ASSERT_TRUE(machine.isWorking) << "the second serve came after the run";

  ASSERT_TRUE(waitFor([&] { return !machine.isWorking; }, 15));
  frames(1);
  EXPECT_NE(parkedOn(kSugerCane, 0), nullptr);
  EXPECT_NE(parkedOn(kSugerCane, 1), nullptr) << "the run's second glass takes the holder freed meanwhile";
  seconds(1);
  EXPECT_FALSE(machine.isWorking) << "a start during a run is dropped, not queued";
}

struct FlipBookCase {
  const char* name;
  int runTime;
  bool instant;
  std::vector<int> firstFrames;  // the engine frame (from the start) at which each picture first shows
};
void PrintTo(const FlipBookCase& c, std::ostream* os) { *os << c.name; }

class FlipBookTest : public DrinkMachineTest, public ::testing::WithParamInterface<FlipBookCase> {};

TEST_P(FlipBookTest, FramesChangeByTheRunTimeDividedInWholeSecondsAndTheLastOneStays) {
  const FlipBookCase& c = GetParam();
  playAt(kSugerCane, {{"A1"}});
  SugerCaneMachine& machine = sugerCane();
  ASSERT_TRUE(waitFor([&] { return !machine.isWorking; }, 5));
  const std::vector<std::string> pictures = {"f0", "f1", "f2", "f3"};
  machine.update1 = pictures;
  machine.machineAnimationSprite.assign(pictures.size(), "");
  ItemsEconomy::instance->set(P::TIMER_OF_JUICE_SUGER_CANE_MACHINE, c.runTime);
  if (c.instant) hub().activeInstantCooking();

  machine.startJuicer();
  Image* timerFill = machine.timer->child(0)->getComponent<Image>();
  std::vector<int> first(pictures.size(), -1);
  const int span = c.firstFrames.back() + 30;
  for (int frame = 0; frame <= span; ++frame) {
    const std::string& shown = machine.getComponent<Image>()->sprite();
    for (size_t i = 0; i < pictures.size(); ++i)
      if (first[i] < 0 && shown == pictures[i]) first[i] = frame;
    if (frame == 1 && c.instant) {
      EXPECT_EQ(timerFill->fillAmount(), 1.0f) << "an instant run fills at once";
    }
    frames(1);
  }
  for (size_t i = 0; i < pictures.size(); ++i) EXPECT_NEAR(first[i], c.firstFrames[i], 1) << pictures[i];
  EXPECT_EQ(machine.getComponent<Image>()->sprite(), "f3");
}

INSTANTIATE_TEST_SUITE_P(
    Runs, FlipBookTest,
    ::testing::Values(FlipBookCase{"SevenSecondsOneFrameASecond", 7, false, {0, 60, 120, 180}},
                      FlipBookCase{"ThreeSecondsOnConsecutiveFrames", 3, false, {0, 1, 2, 3}},
                      FlipBookCase{"InstantCookOneFrameAFrame", 7, true, {0, 1, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

struct SodaTierCase {
  const char* name;
  std::vector<std::string> slots;  // bought soda steps
  int running;
};
void PrintTo(const SodaTierCase& c, std::ostream* os) { *os << c.name; }

class SodaTierTest : public DrinkMachineTest, public ::testing::WithParamInterface<SodaTierCase> {};

TEST_P(SodaTierTest, TheFountainRunsOneMachinePerTierEachMakingOneGlass) {
  const SodaTierCase& c = GetParam();
  std::vector<std::string> keys;
  for (const std::string& slot : c.slots) keys.push_back(GameConstants::unlockSodaGlasses + slot);
  playAt(kSoda, {{"A1"}}, keys);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(componentOf<Juicer_Soda>("SodaMachine" + std::to_string(i))->isWorking, i < c.running) << i;
  seconds(3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(parkedOn(kSoda, i) != nullptr, i < c.running) << "holder " << i;
}

INSTANTIATE_TEST_SUITE_P(Tiers, SodaTierTest,
                         ::testing::Values(SodaTierCase{"Tier1", {}, 1}, SodaTierCase{"Tier2", {"1"}, 2},
                                           SodaTierCase{"Tier3", {"1", "2"}, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TapCase {
  const Machine* machine;
  bool tapServesInAutoServe;
};
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.machine->name; }

class AutoServeTapTest : public DrinkMachineTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(AutoServeTapTest, OnlyTheLassiGlassTakesATapInAutoServeMode) {
  const Machine& m = *GetParam().machine;
  playAt(m, {{m.id}});
  ASSERT_TRUE(waitFor([&] { return parkedOn(m, 0) != nullptr; }, 5));
  seconds(1);
  parkedOn(m, 0)->autoServePowerUpisActive();
  ASSERT_TRUE(waitFor([&] { return someoneWaitsFor(m.id); }));
  tapOnScreen(parkedOn(m, 0)->gameObject());
  EXPECT_EQ(parkedOn(m, 0)->isSentToCustomer, GetParam().tapServesInAutoServe);
}

INSTANTIATE_TEST_SUITE_P(Drinks, AutoServeTapTest,
                         ::testing::Values(TapCase{&kLassi, true}, TapCase{&kSugerCane, false}),
                         [](const auto& info) { return std::string(info.param.machine->name); });

// Under the boost the cup asks for its customer as the last leg of its flight begins; served, it is
// hidden rather than destroyed. Cups made after the boost started keep their taps.
TEST_F(DrinkMachineTest, UnderTheBoostACupMadeLaterIsServedAsItsLastLegBeginsAndThenHidden) {
  stockAutoServeBoost();
  playAt(kCoffee, {{"D1_3"}}, {}, 8);
  ASSERT_NO_FATAL_FAILURE(switchAutoServeOn());
  auto& machine = *componentOf<CoffeeMachine>("CoffeeMachine");
  ASSERT_TRUE(waitFor([&] { return someoneWaitsFor("D1_3"); }));
  ASSERT_TRUE(machine.isWorking);
  ASSERT_TRUE(waitFor([&] { return machine.CoffeeCupClone.alive(); }, 10));
  auto* cup = machine.CoffeeCupClone->getComponent<CoffeeCup>();
  EXPECT_TRUE(cup->isAutoServeOn);
  EXPECT_TRUE(cup->isClickable);
  int flown = 0;
  while (!cup->isSentToCustomer && flown < 60) {
    frames(1);
    ++flown;
  }
  EXPECT_NEAR(flown, 12, 2) << "0.2 s of the first leg";
  EXPECT_NE(cup->transform().position(), holder(kCoffee, 0).transform().position()) << "served before it landed";
  const Ref<GameObject> served(cup->gameObject());
  ASSERT_TRUE(waitFor([&] { return holder(kCoffee, 0).isFree; }, 5));
  frames(2);
  ASSERT_TRUE(served.alive());
  EXPECT_FALSE(served->activeSelf());
}

TEST_F(DrinkMachineTest, TheCoffeeMachineRunsForTheSugarCaneMachinesStoredTime) {
  auto* coffee = GameObject::create("Coffee")->addComponent<CoffeeMachine>();
  auto* suger = GameObject::create("Suger")->addComponent<SugerCaneMachine>();
  ItemsEconomy::instance->set(P::TIMER_OF_JUICE_SUGER_CANE_MACHINE, 5);
  coffee->setTime();
  EXPECT_EQ(coffee->timerOfMachine, 5);
  ItemsEconomy::instance->set(P::TIMER_OF_COFFEE_MACHINE, 9);
  suger->setTime();
  EXPECT_EQ(suger->timerOfMachine, 9);
}

struct LayoutCase {
  const Machine* shown;
  std::vector<const char*> running, idle;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.shown->name; }

class LayoutTest : public DrinkMachineTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, OnlyTheMachinesOfTheShownLayoutStart) {
  const LayoutCase& c = GetParam();
  playAt(*c.shown, {{"A1"}});
  auto working = [&](const std::string& name) {
    GameObject* o = object(name);
    if (!o) return false;
    if (auto* m = o->getComponent<FlipBookMachine>()) return m->isWorking;
    if (auto* m = o->getComponent<Chatti_Lassi>()) return m->isWorking;
    if (auto* m = o->getComponent<Juicer_Soda>()) return m->isWorking;
    return false;
  };
  for (const char* name : c.running) EXPECT_TRUE(working(name)) << name;
  for (const char* name : c.idle) {
    EXPECT_NE(object(name), nullptr) << name;
    EXPECT_FALSE(working(name)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutTest,
                         ::testing::Values(LayoutCase{&kSoda, {"SodaMachine0"}, {"CoffeeMachine"}},
                                           LayoutCase{&kCoffee, {"CoffeeMachine"}, {"SodaMachine0"}},
                                           LayoutCase{&kLassi, {"ChattiLassi"}, {"SugerCaneMachine"}},
                                           LayoutCase{&kSugerCane, {"SugerCaneMachine"}, {"ChattiLassi"}}),
                         [](const auto& info) { return std::string(info.param.shown->name); });

// A drink on its way to a customer takes no second tap and no automatic pass: it is paid once and
// the next customer who wants one still waits for it.
class SentDrinkTest : public DrinkMachineTest, public ::testing::WithParamInterface<const Machine*> {};

TEST_P(SentDrinkTest, ASentDrinkIgnoresTapsAndAutomaticServing) {
  const Machine& m = *GetParam();
  playAt(m, {{m.id}, {m.id}}, {}, 30);
  ASSERT_TRUE(waitFor([&] { return parkedOn(m, 0) != nullptr; }, 35));
  seconds(1);
  ASSERT_TRUE(waitFor([&] {
    int waiting = 0;
    for (Customer* c : seated()) waiting += c->isWaiting ? 1 : 0;
    return waiting >= 2;
  }));
  MachineDrink* drink = parkedOn(m, 0);
  tapOnScreen(drink->gameObject());
  ASSERT_TRUE(drink->isSentToCustomer);
  tap(drink->gameObject()->name());
  drink->isAutoServeOn = true;
  drink->serveAuto();
  EXPECT_TRUE(drink->idOfProduct.empty()) << "the drink named itself again";
  EXPECT_TRUE(someoneWaitsFor(m.id)) << "a second customer was given the same drink";
}

INSTANTIATE_TEST_SUITE_P(Drinks, SentDrinkTest, ::testing::Values(&kSugerCane, &kLassi),
                         [](const auto& info) { return std::string(info.param->name); });

// ---- The hub and the hummus holders on hand-built slots

struct HolderState {
  bool isFree, isLocked;
};
struct PlacingCase {
  const char* name;
  std::vector<HolderState> holders;
  int items;
  std::vector<int> parked;  // per holder: the item it holds, -1 none
  int destroyed;
};
void PrintTo(const PlacingCase& c, std::ostream* os) { *os << c.name; }

class HubPlacingTest : public DrinkMachineTest, public ::testing::WithParamInterface<PlacingCase> {};

TEST_P(HubPlacingTest, TheFirstFreeHolderTakesEachItemLockedOrNot) {
  const PlacingCase& c = GetParam();
  auto* indianHub = GameObject::create("Hub")->addComponent<IndianDishesHolderManager>();
  std::vector<NanHolder*> holders;
  for (size_t i = 0; i < c.holders.size(); ++i) {
    holders.push_back(GameObject::create("NanHolder" + std::to_string(i))->addComponent<NanHolder>());
    holders.back()->isFree = c.holders[i].isFree;
    holders.back()->isLocked = c.holders[i].isLocked;
    indianHub->nanHolder.push_back(holders.back());
  }
  std::vector<Ref<GameObject>> items;
  for (int i = 0; i < c.items; ++i) {
    GameObject* item = GameObject::create("Nan" + std::to_string(i));
    item->addComponent<Nan>();
    items.push_back(item);
    indianHub->placeNanOnPlace(item);
  }
  frames(1);
  int gone = 0;
  for (const auto& item : items) gone += item.alive() ? 0 : 1;
  EXPECT_EQ(gone, c.destroyed);
  for (size_t i = 0; i < holders.size(); ++i) {
    GameObject* expected = c.parked[i] < 0 ? nullptr : items[static_cast<size_t>(c.parked[i])].get();
    EXPECT_EQ(holders[i]->nanOnPlace.get(), expected) << "holder " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Holders, HubPlacingTest,
    ::testing::Values(PlacingCase{"LockedFreeFree", {{false, true}, {true, false}, {true, false}}, 3, {-1, 0, 1}, 1},
                      PlacingCase{"MarkedFreeButLocked", {{true, true}}, 1, {0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct HummusCase {
  const char* name;
  int stored;  // -1: nothing stored
  bool opened;
};
void PrintTo(const HummusCase& c, std::ostream* os) { *os << c.name; }

class HummusHoldersTest : public DrinkMachineTest, public ::testing::WithParamInterface<HummusCase> {};

TEST_P(HummusHoldersTest, TheStoredCountOpensHoldersHalfASecondAfterTheStart) {
  const HummusCase& c = GetParam();
  if (c.stored >= 0) storeInt(GameConstants::upgradeHummusMakingCount, c.stored);
  auto* unlocker = GameObject::create("HummusHolders")->addComponent<UnlockHummasHolder>();
  std::vector<HummusHolder*> holders;
  for (int i = 0; i < 2; ++i) {
    GameObject* o = GameObject::create("HummusHolder" + std::to_string(i));
    holders.push_back(o->addComponent<HummusHolder>());
    holders.back()->isFree = false;
    holders.back()->isLocked = true;
    unlocker->hummerHolderOnTable.push_back(o);
  }
  seconds(0.4);
  EXPECT_FALSE(holders[0]->isFree);
  seconds(0.2);
  for (HummusHolder* h : holders) {
    EXPECT_EQ(h->isFree, c.opened);
    EXPECT_EQ(h->isLocked, !c.opened);
  }
}

INSTANTIATE_TEST_SUITE_P(Counts, HummusHoldersTest,
                         ::testing::Values(HummusCase{"ThreeStoredTwoEntries", 3, true},
                                           HummusCase{"NoneStored", -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zestoria::test
