// Every layout of every restaurant as a player first sees it: each picture that takes taps can be
// tapped at its drawn centre. Stations placed by different data files (kitchen, serving, drinks) share
// the counter rows; one laid over another takes its taps and the covered one cannot be played.
#include <gtest/gtest.h>

#include "level/LevelHarness.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "upgrades/KitchenCardClasses.h"

namespace zestoria::test {
namespace {

struct Layout {
  const char* scene;
  int level;  // a shipped level of that layout, for its unlocks
  int gpNumber;
  bool everyStepBought = false;  // every step of every stove, plate and machine card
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
};

TEST_P(TapTargetsTest, EveryTapTargetIsReachableAtItsCentre) {
  const Layout& c = GetParam();
  // A bought slot shows a station that stood locked: it must not cover another.
  if (c.everyStepBought)
    for (const KitchenCardClass& card : kitchenCardClasses())
      for (int step = 1; step <= card.row->steps && card.row->stepKey; ++step)
        storeInt(*card.row->stepKey + std::to_string(step), 1);
  LevelRecord record;
  record.level = c.level;
  record.gpNumber = c.gpNumber;
  record.unlocks = shippedUnlocks(c.level);
  play(record, c.scene);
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

}  // namespace
}  // namespace zestoria::test
