// Every layout of every restaurant as a player first sees it: each picture that takes taps can be
// tapped at its drawn centre. Stations placed by different data files (kitchen, serving, drinks) share
// the counter rows; one laid over another takes its taps and the covered one cannot be played.
#include <gtest/gtest.h>

#include "cooking/Stove.h"
#include "data/GameConstants.h"
#include "level/LevelHarness.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "serving/Plate.h"
#include "stations/Chatti_Lassi.h"
#include "stations/FlipBookMachine.h"
#include "stations/JugStation.h"
#include "stations/Wafle.h"
#include "upgrades/KitchenCardClasses.h"
#include "upgrades/PlateCardRows.h"
#include "upgrades/StoveCardRows.h"

namespace zestoria::test {
namespace {

using GC = GameConstants;

struct Layout {
  const char* scene;
  int level;  // a shipped level of that layout, for its unlocks
  int gpNumber;
  bool everyStepBought = false;  // every step of every stove, plate and machine card
};

// Active pictures that take taps and have an area, below `o`.
void collectTapTargets(GameObject* o, std::vector<GameObject*>& out) {
  if (!o->activeSelf()) return;
  const Image* image = o->getComponent<Image>();
  const RectTransform& t = o->transform();
  const bool drawn = t.size().x * t.lossyScale().x > 0 && t.size().y * t.lossyScale().y > 0;
  if (image && image->enabled() && image->tapTarget() && drawn) out.push_back(o);
  for (size_t i = 0; i < o->childCount(); ++i) collectTapTargets(o->child(i), out);
}

struct Box {
  Vec2 low, high;
  Vec2 centre() const { return {(low.x + high.x) / 2, (low.y + high.y) / 2}; }
  bool holds(Vec2 p) const { return p.x > low.x && p.x < high.x && p.y > low.y && p.y < high.y; }
  // One standing on the other: either holds the other's centre. Neighbours in adjoining rows may
  // share a sliver of their edges.
  bool standsOn(const Box& o) const { return holds(o.centre()) || o.holds(centre()); }
};
Box drawnBox(const GameObject& o) {
  const RectTransform& t = o.transform();
  const Vec3 a = t.transformPoint({-t.pivot().x * t.size().x, -t.pivot().y * t.size().y, 0});
  const Vec3 b = t.transformPoint({(1 - t.pivot().x) * t.size().x, (1 - t.pivot().y) * t.size().y, 0});
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}
bool isAncestor(const GameObject* a, const GameObject* b) {
  for (const GameObject* p = b->parent(); p; p = p->parent())
    if (p == a) return true;
  return false;
}

// Stoves, jugs and the drink machines take no taps themselves, but what cooks or pours on them does.
void collectStands(GameObject* o, std::vector<GameObject*>& out) {
  if (!o->activeSelf()) return;
  if ((o->getComponent<Stove>() || o->getComponent<JugStation>() || o->getComponent<FlipBookMachine>() ||
       o->getComponent<Chatti_Lassi>()) &&
      o->getComponent<Image>())
    out.push_back(o);
  for (size_t i = 0; i < o->childCount(); ++i) collectStands(o->child(i), out);
}

class TapTargetsCheck : public LevelTest {
 protected:
  // A shipped level of the layout, under way, as a player sees it.
  void playShipped(const char* scene, int level, int gpNumber) {
    LevelRecord record;
    record.level = level;
    record.gpNumber = gpNumber;
    record.unlocks = shippedUnlocks(level);
    play(record, scene);
    frames(10);
    closeGirlPopup();
  }
  // Every step of every stove, plate and machine card.
  static void buyEveryKitchenStep() {
    for (const KitchenCardClass& card : kitchenCardClasses())
      for (int step = 1; step <= card.row->steps && card.row->stepKey; ++step)
        storeInt(*card.row->stepKey + std::to_string(step), 1);
  }
  // No stove, jug or machine stands over another or under a tap target it does not hold: a waffle
  // spot lies on its iron, and what a stove cooks is its child.
  void expectStandsClear() {
    std::vector<GameObject*> stands, targets;
    for (GameObject* root : engine.roots()) {
      collectStands(root, stands);
      collectTapTargets(root, targets);
    }
    for (size_t i = 0; i < stands.size(); ++i) {
      const Box box = drawnBox(*stands[i]);
      for (size_t j = i + 1; j < stands.size(); ++j) {
        EXPECT_FALSE(box.standsOn(drawnBox(*stands[j]))) << stands[i]->name() << " overlaps " << stands[j]->name();
      }
      for (GameObject* t : targets) {
        if (!isAncestor(stands[i], t) && !t->getComponent<Wafle>()) {
          EXPECT_FALSE(box.standsOn(drawnBox(*t))) << stands[i]->name() << " lies under " << t->name();
        }
      }
    }
  }

  // Every tap target of the scene is hit at its drawn centre.
  void expectEveryTapTargetReachable() {
    std::vector<GameObject*> targets;
    for (GameObject* root : engine.roots()) collectTapTargets(root, targets);
    EXPECT_GT(targets.size(), 20u);
    for (GameObject* target : targets) {
      const Vec2 at = drawnCentre(*target);
      GameObject* hit = engine.hitTest(at);
      EXPECT_EQ(hit, target) << target->name() << " at (" << at.x << ", " << at.y << ") is covered by "
                             << (hit ? hit->name() : std::string("nothing"));
    }
  }
};

// One fresh installation per layout: what a player sees on first reaching it.
class TapTargetsTest : public TapTargetsCheck, public ::testing::WithParamInterface<Layout> {};
class BoughtSlotsTest : public TapTargetsCheck {};

TEST_P(TapTargetsTest, EveryTapTargetIsReachableAtItsCentre) {
  const Layout& c = GetParam();
  // A bought slot shows a station that stood locked: it must not cover another.
  if (c.everyStepBought) buyEveryKitchenStep();
  playShipped(c.scene, c.level, c.gpNumber);
  expectEveryTapTargetReachable();
}

INSTANTIATE_TEST_SUITE_P(Restaurants, TapTargetsTest,
                         ::testing::Values(Layout{"IndianTables", 5, 0}, Layout{"IndianTables", 14, 1},
                                           Layout{"SeaFood", 125, 0}, Layout{"SeaFood", 30, 1},
                                           Layout{"BurgerBakeryTables", 80, 0},
                                           Layout{"BurgerBakeryTables", 60, 1},
                                           Layout{"BurgerBakeryTables", 80, 0, true},
                                           Layout{"BurgerBakeryTables", 60, 1, true}),
                         [](const ::testing::TestParamInfo<Layout>& info) {
                           return std::string(info.param.scene) + "Layout" + std::to_string(info.param.gpNumber) +
                                  (info.param.everyStepBought ? "EveryStepBought" : "");
                         });

// The first counter with every step of the first world's cards bought: the opened stoves and plates
// stand clear of each other and of everything else that takes taps.
TEST_F(BoughtSlotsTest, EveryTapTargetIsReachableWithEveryFirstWorldStepBought) {
  for (const UpgradeCardRow* card : {&kSteakStoveUpgradeRow, &kFishStoveUpgradeRow, &kPlatesUpgradeRow,
                                     &kFishPlatesUpgradeRow, &kPlatterPlatesUpgradeRow, &kGolGappayPlatesUpgradeRow,
                                     &kGhulabJaminPlatesUpgradeRow, &kNarialPlatesUpgradeRow})
    for (int step = 1; step <= card->steps; ++step) storeInt(*card->stepKey + std::to_string(step), 1);
  playShipped("IndianTables", 14, 1);
  ASSERT_FALSE(componentOf<Plate>("GhulabJaminPlate2")->isLocked);
  expectEveryTapTargetReachable();
}

// The sea-food grill with every slot its cards sell bought: a bought stove, plate, glass or holder
// shows where a locked one stood, so none may sit over another station's tap target.
TEST_F(BoughtSlotsTest, TheSeaFoodGrillWithEverySlotBoughtKeepsEveryTapTargetReachable) {
  for (const std::string* key :
       {&GC::unlockGhingaStoves, &GC::unlockFishChineseStoves, &GC::unlock_Chinies_Rice_Stoves,
        &GC::unlockShashlikStoves, &GC::unlockGhinghaPlates, &GC::unlockFishChinesePlates, &GC::unlockScene2PlateRice,
        &GC::unlockScene2Plates, &GC::unlockSodaGlasses, &GC::unlockLemonJuiceGlasses, &GC::unlockSoupGlasses})
    for (int step = 1; step <= 2; ++step) storeInt(*key + std::to_string(step), 1);
  playShipped("SeaFood", 30, 1);
  for (const char* slot : {"FishChineseStove2", "Chinies_Rice_Stove2", "ShashlikStove2", "FishChinesePlate2",
                           "ShashlikPlate2", "LemonGlass2", "SoupBowl2"})
    EXPECT_TRUE(isShown(slot)) << slot;
  expectEveryTapTargetReachable();
  expectStandsClear();
}

// The breakfast table with every slot its cards sell bought: the stoves and plates of slots 1 and 2
// stand on the front row, and no jug, iron or machine stands on a stove, source or bowl.
TEST_F(BoughtSlotsTest, TheBreakfastTableWithEverySlotBoughtKeepsEveryStationClear) {
  buyEveryKitchenStep();
  for (int step = 1; step <= 2; ++step) storeInt(GC::unlockCoffeeMugsAdOn + std::to_string(step), 1);  // a price card's
  playShipped("SeaFood", 125, 0);
  for (const char* slot : {"EggStove3", "ShawarmaStove2", "ShawarmaMachineStove2", "RiceCookerStove2", "MandiMeatStove2",
                           "ShawarmaPlate2", "MandiPlate2", "BreakFastCup2", "CoffeeMug2"})
    EXPECT_TRUE(isShown(slot)) << slot;
  expectEveryTapTargetReachable();
  expectStandsClear();
}

// The bakery with every slot its cards sell bought, on each of its layouts: the band-3 counter crowds
// its poori and bhaji stoves, lassi pot and juice jug at its right end, so a bought stove or the jug
// could stand on a plate, another stove or the cup cakes.
struct BakeryLayout {
  int level;
  std::vector<const char*> slots;  // bought slots that must show
};
class BakeryBoughtSlotsTest : public TapTargetsCheck, public ::testing::WithParamInterface<BakeryLayout> {};

TEST_P(BakeryBoughtSlotsTest, EveryStationStandsClear) {
  buyEveryKitchenStep();
  playShipped("BurgerBakeryTables", GetParam().level, 0);
  for (const char* slot : GetParam().slots) EXPECT_TRUE(isShown(slot)) << slot;
  expectStandsClear();  // the taps themselves: Restaurants/TapTargetsTest's every-step-bought rows
}

INSTANTIATE_TEST_SUITE_P(
    Bakery, BakeryBoughtSlotsTest,
    ::testing::Values(BakeryLayout{55, {"PooriStove2", "BhajiStove2", "PooriPlate2", "DosaStove2", "PattyStove3"}},
                      BakeryLayout{80, {"JalaibiStove2", "PrathaStove2", "KababStove2", "PrathaPlate2", "CakeStove2"}}),
    [](const ::testing::TestParamInfo<BakeryLayout>& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
}  // namespace zestoria::test
