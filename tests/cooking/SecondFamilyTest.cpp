// The second stove family in a kitchen fixture (its stoves stand in no scene yet): each member's own
// stored times, its burn, the level-21 rule, and the picture routines of the dosa griddle and the
// frame-animated stoves.
#include <gtest/gtest.h>

#include <functional>

#include "cooking/Bhaji.h"
#include "cooking/BhajiStove.h"
#include "cooking/ChiniesRice.h"
#include "cooking/Chinies_Rice_Stove.h"
#include "cooking/Dosa.h"
#include "cooking/DosaStove.h"
#include "cooking/Jalaibi.h"
#include "cooking/JalaibiStove.h"
#include "cooking/Kabab.h"
#include "cooking/KababStove.h"
#include "cooking/KitchenTest.h"
#include "cooking/MandiMeat.h"
#include "cooking/MandiMeatStove.h"
#include "cooking/MandiRice.h"
#include "cooking/Poori.h"
#include "cooking/PooriStove.h"
#include "cooking/Pratha.h"
#include "cooking/PrathaStove.h"
#include "cooking/RiceCookerStove.h"
#include "cooking/Shashlik.h"
#include "cooking/ShashlikStove.h"
#include "cooking/ShawarmaBread.h"
#include "cooking/ShawarmaMachineStove.h"
#include "cooking/ShawarmaMeat.h"
#include "cooking/ShawarmaStove.h"

namespace zestoria::test {
namespace {

using P = ItemsEconomy::Property;

// Four frames per list; the shawarma bread's burn run has ten.
void giveFrames(Stove* stove) {
  auto frames = [](const std::string& phase, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(phase + std::to_string(i));
    return out;
  };
  if (auto* animated = dynamic_cast<FrameAnimatedStove*>(stove)) {
    animated->rawToCookAnimation = frames("raw", 4);
    animated->justCookAnimation = frames("just", 4);
    animated->floatingAnimation = frames("float", 4);
    animated->cookToBurnAnimation = frames("burn", dynamic_cast<ShawarmaStove*>(stove) ? 10 : 4);
  }
  if (auto* dosa = dynamic_cast<DosaStove*>(stove)) dosa->rawAnimation = frames("batter", 4);
}

struct SecondCase {
  const char* stoveClass;
  std::function<Stove*(KitchenTest&)> addStove;
  std::function<CookingItem*(KitchenTest&)> addSource;
  P cookTime, burnTime;
  bool burnsOnLevel21;
  int batterFrames;  // before cooking starts: four waits of 0.375 s, each to the next whole frame
};
inline void PrintTo(const SecondCase& c, std::ostream* os) { *os << c.stoveClass; }

#define ZESTORIA_CASE(S, list, F, cook, burn, burns21, batter)                                              \
  SecondCase {                                                                                            \
    #S, [](KitchenTest& t) -> Stove* { return t.addStove(&StoveManager::list, #S "0"); },                \
        [](KitchenTest& t) -> CookingItem* { return t.addSource<F>(#F); }, P::cook, P::burn, burns21, batter \
  }
const std::vector<SecondCase>& secondFamily() {
  static const std::vector<SecondCase> cases = {
      ZESTORIA_CASE(ShashlikStove, shashlikStove, Shashlik, TIMER_OF_COOKING_SHASHLIK_STOVE,
                    TIMER_OF_BURNING_SHASHLIK_STOVE, false, 0),
      ZESTORIA_CASE(Chinies_Rice_Stove, chinies_Rice_Stove, ChiniesRice, TIMER_OF_COOKING_CHINIES_RICE_STOVE,
                    TIMER_OF_BURNING_CHINIES_RICE_STOVE, false, 0),
      ZESTORIA_CASE(KababStove, kababStoves, Kabab, TIMER_OF_COOKING_KABAB_STOVE, TIMER_OF_BURNING_KABAB_STOVE, false, 0),
      ZESTORIA_CASE(PrathaStove, prathaStoves, Pratha, TIMER_OF_COOKING_PRATHA_STOVE, TIMER_OF_BURNING_PRATHA_STOVE,
                    false, 0),
      ZESTORIA_CASE(MandiMeatStove, mandiMeatStove, MandiMeat, TIMER_OF_COOKING_MANDI_MEAT_STOVE,
                    TIMER_OF_BURNING_MANDI_MEAT_STOVE, false, 0),
      ZESTORIA_CASE(RiceCookerStove, riceCookerStove, MandiRice, TIMER_OF_COOKING_RICE_STOVE, TIMER_OF_BURNIG_RICE_STOVE,
                    false, 0),
      ZESTORIA_CASE(BhajiStove, bhajiStoves, Bhaji, TIMER_OF_COOKING_BHAJI_STOVE, TIMER_OF_BURNING_BHAJI_STOVE, true, 0),
      ZESTORIA_CASE(DosaStove, dosaStoves, Dosa, TIMER_OF_COOKING_DOSA_STOVE, TIMER_OF_BURNING_DOSA_STOVE, true, 92),
      ZESTORIA_CASE(PooriStove, pooriStoves, Poori, TIMER_OF_COOKING_POORI_STOVE, TIMER_OF_BURNING_POORI_STOVE, true, 0),
      ZESTORIA_CASE(JalaibiStove, jalaibiStoves, Jalaibi, TIMER_OF_COOKING_JALAIBI_STOVE,
                    TIMER_OF_BURNING_JALAIBI_STOVE, true, 0),
      ZESTORIA_CASE(ShawarmaStove, shawarmaStoves, ShawarmaBread, TIMER_OF_COOKING_SHAWARMA_STOVE,
                    TIMER_OF_BURNING_SHAWARMA_STOVE, true, 0),
      ZESTORIA_CASE(ShawarmaMachineStove, shawarmaMachineStoves, ShawarmaMeat, TIMER_OF_COOKING_SHAWARMA_MEAT_STOVE,
                    TIMER_OF_BURNING_SHAWARMA_MEAT_STOVE, true, 0),
  };
  return cases;
}
#undef ZESTORIA_CASE

class SecondFamilyTest : public KitchenTest, public ::testing::WithParamInterface<SecondCase> {
 protected:
  // The case's stove and source in a level of the sea-food scene; every member's stored times are set
  // long, the case's own to cook and burn.
  void build(int level, int cook, int burn) {
    playKitchen("SeaFood", level, /*sideTarget=*/1);
    for (const SecondCase& other : secondFamily()) {
      setTime(other.cookTime, 40);
      setTime(other.burnTime, 40);
    }
    setTime(GetParam().cookTime, cook);
    setTime(GetParam().burnTime, burn);
    stove = GetParam().addStove(*this);
    giveFrames(stove);
    source = GetParam().addSource(*this);
  }
  CookingItem* load() {
    tapSource(source->gameObject()->name());
    CookingItem* item = itemOn(*stove);
    EXPECT_NE(item, nullptr);
    return item;
  }
  int cookStartFrames() const { return kLoadFrames + GetParam().batterFrames; }

  Stove* stove = nullptr;
  CookingItem* source = nullptr;
};

// Each member cooks for its own stored time (after the load, and the dosa's batter run), then burns
// after its own burn time and breaks the no-burnt-item side target; freeing it later needs a tap.
TEST_P(SecondFamilyTest, CooksAndBurnsOnItsOwnStoredTimes) {
  build(25, 3, 2);
  CookingItem* item = load();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(stove->timeOfStoveForCook, 3.0f);
  frames(cookStartFrames() + framesOf(3) - 1);
  EXPECT_FALSE(item->isCooked);
  frames(1);
  EXPECT_TRUE(item->isCooked);
  EXPECT_TRUE(stove->smoke[0]->activeSelf());
  frames(framesOf(2) - 1);
  EXPECT_FALSE(item->isBurnt);
  frames(1);
  EXPECT_TRUE(item->isBurnt);
  EXPECT_FALSE(item->isCooked);
  EXPECT_TRUE(stove->smoke[1]->activeSelf());
  EXPECT_FALSE(stove->smoke[0]->activeSelf());
  EXPECT_TRUE(gm().sideTargetStatus);
  EXPECT_FALSE(stove->isFree);
}

// On level 21 the six grill and rice stoves never burn; the bhaji, dosa, poori, jalebi and both
// shawarma stoves burn there as everywhere. The no-burn boost keeps every member from burning.
TEST_P(SecondFamilyTest, TheLevel21RuleAndTheNoBurnBoost) {
  build(21, 1, 1);
  CookingItem* item = load();
  ASSERT_NE(item, nullptr);
  seconds(10);
  EXPECT_EQ(item->isBurnt, GetParam().burnsOnLevel21);
  EXPECT_EQ(gm().sideTargetStatus, GetParam().burnsOnLevel21);

  storeInt(GameConstants::autoOfStoves, 1);
  build(25, 1, 1);
  item = load();
  ASSERT_NE(item, nullptr);
  seconds(10);
  EXPECT_TRUE(item->isCooked);
  EXPECT_FALSE(item->isBurnt);
}

// Under instant cook the item is cooked right after the load (and the batter frames), and the fades
// are complete at once on the fading members.
TEST_P(SecondFamilyTest, InstantCookCooksAtOnce) {
  storeInt(GameConstants::instantOfStoves, 1);
  build(25, 30, 30);
  CookingItem* item = load();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(stove->timeOfStoveForCook, 0.0f);
  frames(kLoadFrames + 6);
  EXPECT_TRUE(item->isCooked);
  if (!dynamic_cast<FrameAnimatedStove*>(stove)) {
    EXPECT_FLOAT_EQ(item->gameObject()->child(0)->getComponent<Image>()->alpha(), 1.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(SecondFamily, SecondFamilyTest, ::testing::ValuesIn(secondFamily()),
                         [](const auto& info) { return std::string(info.param.stoveClass); });

// ---- The picture routines, on one stove each

class FrameRoutineTest : public KitchenTest {
 protected:
  template <typename S, typename F>
  void build(std::vector<Ref<S>> StoveManager::*list, const std::string& food, P cook, P burn, int cookSeconds,
             int burnSeconds) {
    playKitchen("SeaFood", 25);
    setTime(cook, cookSeconds);
    setTime(burn, burnSeconds);
    stove = addStove(list, "FrameStove");
    giveFrames(stove);
    sourceName = food;
    addSource<F>(food);
  }
  void buildPoori(int cookSeconds, int burnSeconds = 2) {
    build<PooriStove, Poori>(&StoveManager::pooriStoves, "Poori", P::TIMER_OF_COOKING_POORI_STOVE,
                             P::TIMER_OF_BURNING_POORI_STOVE, cookSeconds, burnSeconds);
  }
  GameObject* load() {
    tapSource(sourceName);
    item = stove->itemOnStove;
    return item.get();
  }
  std::string shown() const { return item ? item->getComponent<Image>()->sprite() : "(gone)"; }

  Stove* stove = nullptr;
  std::string sourceName;
  Ref<GameObject> item;
};

// A poori (pace 2 s, four frames a list) cooking 6 s: the raw-to-cooked frames for 2 s, the second-run
// frames for 2 s, then the floating frames 0.1 s each; when it burns, the burnt sprite first, then the
// rest of the cook-to-burn frames 0.5 s apart, ending on the last.
TEST_F(FrameRoutineTest, APooriRunsItsPhasesAndEndsOnTheLastBurnFrame) {
  buildPoori(6);
  ASSERT_NE(load(), nullptr);
  frames(kLoadFrames - 1);  // the load's frame is behind us
  const std::vector<std::pair<int, std::string>> timeline = {
      {15, "raw0"},    {45, "raw1"},    {105, "raw3"},   {135, "just0"}, {225, "just3"},
      {243, "float0"}, {249, "float1"}, {267, "float0"}, {365, "float0"},  // cooked at 360: still floating
  };
  int at = 0;
  for (const auto& [frame, sprite] : timeline) {
    frames(frame - at);
    at = frame;
    EXPECT_EQ(shown(), sprite) << "frame " << frame;
  }
  EXPECT_TRUE(item->getComponent<CookingItem>()->isCooked);
  frames(482 - at);  // burnt 2 s after cooking
  EXPECT_TRUE(item->getComponent<CookingItem>()->isBurnt);
  EXPECT_EQ(shown(), "Poori@burnt");
  frames(35);
  EXPECT_EQ(shown(), "burn1");
  frames(60);
  EXPECT_EQ(shown(), "burn3");
  seconds(5);
  EXPECT_EQ(shown(), "burn3");
}

// Instant cook: the item is cooked before the routine's second step, which goes on with the
// cook-to-burn frames from entry 1, ends on the last, and starts no floating loop.
TEST_F(FrameRoutineTest, InstantCookSwitchesToTheCookToBurnFrames) {
  storeInt(GameConstants::instantOfStoves, 1);
  storeInt(GameConstants::autoOfStoves, 1);  // so it never burns
  buildPoori(6);
  ASSERT_NE(load(), nullptr);
  frames(kLoadFrames - 1);
  frames(15);
  EXPECT_EQ(shown(), "raw0");
  frames(30);
  EXPECT_EQ(shown(), "burn1");
  frames(60);
  EXPECT_EQ(shown(), "burn3");
  seconds(5);
  EXPECT_EQ(shown(), "burn3");
}

// An item taken during its first run: the routine puts no more frames on it, and the stove loads the
// next item normally.
TEST_F(FrameRoutineTest, AnItemTakenMidRunGetsNoMoreFrames) {
  buildPoori(1);
  GameObject* first = load();
  ASSERT_NE(first, nullptr);
  frames(kLoadFrames + 70);  // cooked at 60 frames, the first run still going
  auto* food = first->getComponent<CookingItem>();
  ASSERT_TRUE(food->isCooked);
  food->doFreeStove();
  first->setParent(nullptr, true);  // off the stove, as a plate takes it
  const std::string taken = shown();
  seconds(5);
  EXPECT_EQ(shown(), taken);
  EXPECT_TRUE(stove->isFree);

  ASSERT_NE(load(), nullptr);
  EXPECT_NE(item.get(), first);
  frames(kLoadFrames - 1 + 15);
  EXPECT_EQ(shown(), "raw0");
  frames(30);
  EXPECT_EQ(shown(), "raw1");
}

// The shawarma bread shows cook-to-burn frame 0 during its runs and ends a burn on frame 9.
TEST_F(FrameRoutineTest, TheShawarmaBreadsFixedFrames) {
  build<ShawarmaStove, ShawarmaBread>(&StoveManager::shawarmaStoves, "ShawarmaBread", P::TIMER_OF_COOKING_SHAWARMA_STOVE,
                                      P::TIMER_OF_BURNING_SHAWARMA_STOVE, 3, 1);
  ASSERT_NE(load(), nullptr);
  frames(kLoadFrames + 20);
  EXPECT_EQ(shown(), "burn0");
  seconds(3 + 1 + 2);
  EXPECT_TRUE(item->getComponent<CookingItem>()->isBurnt);
  EXPECT_EQ(shown(), "burn9");
}

// The dosa's batter frames follow each other over 1.5 s before it cooks; under instant cook one per
// frame.
TEST_F(FrameRoutineTest, TheDosaBatterRun) {
  for (bool instant : {false, true}) {
    SCOPED_TRACE(instant ? "instant cook" : "1.5 s");
    storeInt(GameConstants::instantOfStoves, instant ? 1 : 0);
    build<DosaStove, Dosa>(&StoveManager::dosaStoves, "Dosa", P::TIMER_OF_COOKING_DOSA_STOVE,
                           P::TIMER_OF_BURNING_DOSA_STOVE, 2, 20);
    ASSERT_NE(load(), nullptr);
    frames(kLoadFrames - 1);
    auto* food = item->getComponent<CookingItem>();
    if (instant) {
      for (int i = 0; i < 4; ++i) {
        frames(1);
        EXPECT_EQ(shown(), "batter" + std::to_string(i));
      }
      frames(3);
      EXPECT_TRUE(food->isCooked);
      continue;
    }
    frames(5);
    EXPECT_EQ(shown(), "batter0");
    frames(80);
    EXPECT_EQ(shown(), "batter3");
    EXPECT_FALSE(stove->smoke[0]->activeSelf());  // no smoke until the cook routine starts
    frames(10);
    EXPECT_TRUE(stove->smoke[0]->activeSelf());
    frames(93 + framesOf(2) - 95 - 1);  // the batter run ends 93 frames in
    EXPECT_FALSE(food->isCooked);
    frames(1);
    EXPECT_TRUE(food->isCooked);
  }
}

}  // namespace
}  // namespace zestoria::test
