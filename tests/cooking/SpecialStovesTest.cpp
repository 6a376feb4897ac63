// The four special stoves of the first family in their scenes, on a fake clock: the gol-gappa puris'
// pop-in, the coconut board's knife and self-plating, the cake oven's door, the self-plating gulab
// jamun.
#include <gtest/gtest.h>

#include "cooking/KitchenTest.h"
#include "serving/GhulabJaminPlate.h"
#include "serving/GolGappayPlate.h"

namespace zestoria::test {
namespace {

using P = ItemsEconomy::Property;

class SpecialStovesTest : public KitchenTest {
 protected:
  // An empty plate of kind Pl with its holder, in place of the scene's plates of the kind.
  template <typename Pl>
  Pl* addPlate(std::vector<Ref<Pl>> PlateManager::*list, const std::string& name) {
    GameObject* object = GameObject::create(name);
    object->addComponent<Image>("servingPlateLobster");
    auto* plate = object->addComponent<Pl>();
    givePlateAHolder(plate, name);
    (plateManager().*list).clear();
    (plateManager().*list).push_back(plate);
    return plate;
  }
  static void givePlateAHolder(DishPlate* plate, const std::string& name) {
    GameObject* items = GameObject::create(name + "Items", plate->gameObject());
    plate->plateManager = &KitchenTestPlates::of(plate);
    plate->positionOfItems = items;
    plate->parentOfItems = items;
    plate->isClickable = true;
  }
  struct KitchenTestPlates {
    static PlateManager& of(DishPlate*) { return *current; }
    static inline PlateManager* current = nullptr;
  };

  // Taps the source and returns the clone on the stove; runs the 0.2 s load, so the timer has just
  // shown when it returns.
  GameObject* loadFrom(const std::string& sourceName, Stove& stove) {
    tapSource(sourceName);
    GameObject* item = stove.itemOnStove.get();
    EXPECT_NE(item, nullptr);
    frames(kLoadFrames);
    EXPECT_TRUE(stove.timer->activeSelf());
    return item;
  }
  static float scaleX(GameObject* o) { return o->transform().localScale().x; }
};

// The three puri pictures, children 1 to 3 of the loaded item, pop in at 0.5, 1.0 and 1.5 s after
// the timer shows (0.1, 0.2 and 0.7 s under instant cook), each over 0.2 s (0.1 s); the cooked overlay
// never shows, and the cooked puris never burn.
TEST_F(SpecialStovesTest, TheGolGappaPurisPopInOneAfterAnother) {
  struct Case {
    bool instant;
    double pops[3];
    double popSeconds;
  };
  for (const Case& c : {Case{false, {0.5, 1.0, 1.5}, 0.2}, Case{true, {0.1, 0.2, 0.7}, 0.1}}) {
    SCOPED_TRACE(c.instant ? "instant cook" : "5 s");
    storeInt(GameConstants::instantOfStoves, c.instant ? 1 : 0);
    playKitchen("IndianTables", 12);
    setTime(P::TIMER_OF_COOKING_PATTY_STOVE, 5);
    Stove& stove = *stoveManager().golGapppayStove.front();
    GameObject* item = loadFrom("GolGappayButton", stove);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->childCount(), 4u);
    EXPECT_EQ(scaleX(item->child(0)), 0.0f);  // the cooked overlay
    std::vector<GameObject*> puris = {item->child(1), item->child(2), item->child(3)};
    EXPECT_EQ(scaleX(puris[0]), 1.0f);
    EXPECT_EQ(scaleX(puris[1]), 0.0f);
    EXPECT_FALSE(puris[0]->getComponent<Image>()->tapTarget());
    int at = 0;  // frames since the timer showed
    auto runTo = [&](int frame) {
      frames(frame - at);
      at = frame;
    };
    // Each puri's scale as its pop starts and right after it ends, in frame order.
    struct Look {
      int frame, puri;
      float scale;
    };
    std::vector<Look> looks;
    for (int k = 0; k < 3; ++k) {
      looks.push_back({framesOf(c.pops[k]), k, k == 0 ? 1.0f : 0.0f});
      looks.push_back({framesOf(c.pops[k] + c.popSeconds) + 1, k, 0.9f});
    }
    std::stable_sort(looks.begin(), looks.end(), [](const Look& a, const Look& b) { return a.frame < b.frame; });
    for (const Look& look : looks) {
      runTo(look.frame);
      EXPECT_FLOAT_EQ(scaleX(puris[look.puri]), look.scale) << "puri " << look.puri << " at frame " << look.frame;
    }
    EXPECT_EQ(puris[2]->transform().localScale().z, 0.0f);
    seconds(30);
    auto* food = item->getComponent<CookingItem>();
    EXPECT_TRUE(food->isCooked);
    EXPECT_FALSE(food->isBurnt);
    EXPECT_FALSE(gm().sideTargetStatus);
  }
}

// A puri item plated before its pop-in ended takes its puri pictures along; once the plate lets the
// item go, the pictures are gone with it and the pop-in's later steps do nothing.
TEST_F(SpecialStovesTest, APuriPopInWhoseItemIsPlatedMidRunDoesNothingMore) {
  storeInt(GameConstants::instantOfStoves, 1);
  playKitchen("IndianTables", 12);
  KitchenTestPlates::current = &plateManager();
  GolGappayPlate* plate = addPlate(&PlateManager::golGapppayPlates, "TestGolGappayPlate");
  Stove& stove = *stoveManager().golGapppayStove.front();
  GameObject* item = loadFrom("GolGappayButton", stove);
  ASSERT_NE(item, nullptr);
  const Ref<GameObject> lastPuri(item->child(3));
  frames(framesOf(0.15));  // cooked, two puris still to pop
  ASSERT_TRUE(item->getComponent<CookingItem>()->isCooked);
  engine.tap(item);
  step();
  EXPECT_EQ(item->parent(), plate->parentOfItems.get());
  EXPECT_TRUE(stove.isFree);
  EXPECT_EQ(item->childCount(), 4u);  // the pictures travel with it

  plate->doFreePlates();
  step();
  EXPECT_FALSE(lastPuri.alive());
  seconds(2);  // the pops of 0.2 and 0.7 s find nothing
  EXPECT_FALSE(lastPuri.alive());
  EXPECT_TRUE(stove.isFree);
}

// With the patty time at 3 s the coconut is cut in 0 s: cooked and on its plate right after the timer
// shows, while the knife goes on chopping on the board; the whole coconut then grows back.
TEST_F(SpecialStovesTest, TheCoconutIsCutAndPlatedWhileTheKnifeGoesOn) {
  playKitchen("IndianTables", 12);
  KitchenTestPlates::current = &plateManager();
  givePlateAHolder(coconutPlates[0], "TestCoconutPlate0");
  setTime(P::TIMER_OF_COOKING_PATTY_STOVE, 3);
  auto& board = *stoveManager().narialStoves.front();
  GameObject* knife = board.knife.get();
  ASSERT_NE(knife, nullptr);
  GameObject* coconut = loadFrom("NarialButton", board);
  ASSERT_NE(coconut, nullptr);
  EXPECT_EQ(scaleX(coconut), 0.0f);  // never seen on the board
  frames(2);
  EXPECT_TRUE(coconut->getComponent<CookingItem>()->isCooked);
  EXPECT_EQ(coconut->parent(), coconutPlates[0]->parentOfItems.get());
  EXPECT_TRUE(board.isFree);

  frames(framesOf(0.25) + 3);  // the knife has started its first chop
  EXPECT_LT(knife->transform().localEulerAngles().z, 0.0f);
  frames(framesOf(0.4) + 6);  // three chops in 0.4 s, a frame or two more for the chain: the cut
  EXPECT_TRUE(board.NarialPiece1->activeSelf());
  EXPECT_FALSE(board.NarialOnStove->activeSelf());
  seconds(3);
  EXPECT_FALSE(board.NarialPiece1->activeSelf());
  EXPECT_TRUE(board.NarialOnStove->activeSelf());
  EXPECT_NEAR(scaleX(board.NarialOnStove.get()), 0.81757f, 1e-4);
  EXPECT_NEAR(knife->transform().localEulerAngles().z, 0.0f, 1e-3);
  EXPECT_FALSE(coconut->getComponent<CookingItem>()->isBurnt);
}

// The oven door closes as a cake starts baking and opens when it is done; it stays open through the
// burn and after the cake is gone.
TEST_F(SpecialStovesTest, TheOvenDoorClosesWhileTheCakeBakes) {
  playKitchen("BurgerBakeryTables", 65);
  setTime(P::TIMER_OF_COOKING_CAKE_STOVE, 3);
  setTime(P::TIMER_OF_BURNING_CAKE_STOVE, 2);
  auto& oven = *stoveManager().cakeStoves.front();
  ASSERT_TRUE(oven.OvenOpen && oven.OvenClose);
  EXPECT_TRUE(oven.OvenOpen->activeSelf());
  EXPECT_FALSE(oven.OvenClose->activeSelf());
  GameObject* cake = loadFrom("CakesSource", oven);
  ASSERT_NE(cake, nullptr);
  EXPECT_FALSE(oven.OvenOpen->activeSelf());
  EXPECT_TRUE(oven.OvenClose->activeSelf());
  frames(framesOf(3) - 1);
  EXPECT_TRUE(oven.OvenClose->activeSelf());
  frames(1);
  EXPECT_TRUE(cake->getComponent<CookingItem>()->isCooked);
  EXPECT_TRUE(oven.OvenOpen->activeSelf());
  EXPECT_FALSE(oven.OvenClose->activeSelf());
  seconds(3);
  EXPECT_TRUE(cake->getComponent<CookingItem>()->isBurnt);
  EXPECT_TRUE(oven.OvenOpen->activeSelf());
}

// A cooked gulab jamun goes to a free gulab-jamun plate by itself and is never reported burnt; with
// every plate full it stays and burns after the patty stove's burn time.
TEST_F(SpecialStovesTest, TheGulabJamunPlatesItselfOrBurns) {
  for (bool plateFree : {true, false}) {
    SCOPED_TRACE(plateFree ? "a free plate" : "no free plate");
    playKitchen("IndianTables", 12, /*sideTarget=*/1);
    KitchenTestPlates::current = &plateManager();
    GhulabJaminPlate* plate = addPlate(&PlateManager::ghulabJaminPlates, "TestGulabPlate");
    plate->isMainItemPlaced = !plateFree;
    setTime(P::TIMER_OF_COOKING_PATTY_STOVE, 2);
    setTime(P::TIMER_OF_BURNING_PATTY_STOVE, 2);
    Stove& pan = *stoveManager().GhulabJaminStove.front();
    GameObject* item = loadFrom("GhulabJaminButton", pan);
    ASSERT_NE(item, nullptr);
    frames(framesOf(2) + 1);
    EXPECT_EQ(pan.isFree, plateFree);
    EXPECT_EQ(item->parent() == plate->parentOfItems.get(), plateFree);
    seconds(3);
    EXPECT_EQ(item->getComponent<CookingItem>()->isBurnt, !plateFree);
    EXPECT_EQ(gm().sideTargetStatus, !plateFree);
  }
}

}  // namespace
}  // namespace zestoria::test
