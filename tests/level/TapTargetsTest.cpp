// Every layout of every restaurant as a player first sees it: each picture that takes taps can be
// tapped at its drawn centre. Stations placed by different data files (kitchen, serving, drinks) share
// the counter rows; one laid over another takes its taps and the covered one cannot be played.
#include <gtest/gtest.h>

#include "level/LevelHarness.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "serving/Plate.h"
#include "upgrades/PlateCardRows.h"
#include "upgrades/StoveCardRows.h"

namespace zestoria::test {
namespace {

struct Layout {
  const char* scene;
  int level;  // a shipped level of that layout, for its unlocks
  int gpNumber;
};

// One fresh installation per layout: what a player sees on first reaching it.
class TapTargetsTest : public LevelTest, public ::testing::WithParamInterface<Layout> {
 protected:
  // Active pictures that take taps and have an area, below `o`.
  static void collect(GameObject* o, std::vector<GameObject*>& out) {
    if (!o->activeSelf()) return;
    const Image* image = o->getComponent<Image>();
    const RectTransform& t = o->transform();
    const bool drawn = t.size().x * t.lossyScale().x > 0 && t.size().y * t.lossyScale().y > 0;
    if (image && image->enabled() && image->tapTarget() && drawn) out.push_back(o);
    for (size_t i = 0; i < o->childCount(); ++i) collect(o->child(i), out);
  }
  void expectEveryTargetReachable() {
    frames(10);
    closeGirlPopup();
    std::vector<GameObject*> targets;
    for (GameObject* root : engine.roots()) collect(root, targets);
    EXPECT_GT(targets.size(), 20u);
    for (GameObject* target : targets) {
      const Vec2 at = drawnCentre(*target);
      GameObject* hit = engine.hitTest(at);
      EXPECT_EQ(hit, target) << target->name() << " at (" << at.x << ", " << at.y << ") is covered by "
                             << (hit ? hit->name() : std::string("nothing"));
    }
  }
};

TEST_P(TapTargetsTest, EveryTapTargetIsReachableAtItsCentre) {
  const Layout& c = GetParam();
  LevelRecord record;
  record.level = c.level;
  record.gpNumber = c.gpNumber;
  record.unlocks = shippedUnlocks(c.level);
  play(record, c.scene);
  expectEveryTargetReachable();
}

INSTANTIATE_TEST_SUITE_P(Restaurants, TapTargetsTest,
                         ::testing::Values(Layout{"IndianTables", 5, 0}, Layout{"IndianTables", 14, 1},
                                           Layout{"SeaFood", 125, 0}, Layout{"SeaFood", 30, 1},
                                           Layout{"BurgerBakeryTables", 80, 0},
                                           Layout{"BurgerBakeryTables", 60, 1}),
                         [](const ::testing::TestParamInfo<Layout>& info) {
                           return std::string(info.param.scene) + "Layout" + std::to_string(info.param.gpNumber);
                         });

// The first counter with every step of the first world's cards bought: the opened stoves and plates
// stand clear of each other and of everything else that takes taps.
class BoughtCounterTapTargetsTest : public TapTargetsTest {};

TEST_F(BoughtCounterTapTargetsTest, EveryTapTargetIsReachableWithEveryFirstWorldStepBought) {
  for (const UpgradeCardRow* card : {&kSteakStoveUpgradeRow, &kFishStoveUpgradeRow, &kPlatesUpgradeRow,
                                     &kFishPlatesUpgradeRow, &kPlatterPlatesUpgradeRow, &kGolGappayPlatesUpgradeRow,
                                     &kGhulabJaminPlatesUpgradeRow, &kNarialPlatesUpgradeRow})
    for (int step = 1; step <= card->steps; ++step) storeInt(*card->stepKey + std::to_string(step), 1);
  LevelRecord record;
  record.level = 14;
  record.gpNumber = 1;
  record.unlocks = shippedUnlocks(14);
  play(record, "IndianTables");
  ASSERT_FALSE(componentOf<Plate>("GhulabJaminPlate2")->isLocked);
  expectEveryTargetReachable();
}

}  // namespace
}  // namespace zestoria::test
