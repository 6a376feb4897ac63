// The sea-food kitchen with every slot its cards sell bought: a bought stove, plate, glass or holder
// shows where a locked one stood, so none may sit over another station's tap target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "level/LevelHarness.h"
#include "platform/GameObject.h"
#include "platform/Image.h"

namespace zestoria::test {
namespace {

using GC = GameConstants;

// Gathers the tap targets from the object tree, so the test needs no list of stations.
class BoughtSlotsTest : public LevelTest {
 protected:
  // Walks depth first. An inactive object returns before its children, which leaves out its whole
  // branch.
  static void collect(GameObject* o, std::vector<GameObject*>& out) {
    if (!o->activeSelf()) return;
    const Image* image = o->getComponent<Image>();
    const RectTransform& t = o->transform();
    // The scale includes that of the parents: a width of 200 under a parent scaled to 0 is not
    // drawn.
    const bool drawn = t.size().x * t.lossyScale().x > 0 && t.size().y * t.lossyScale().y > 0;
    if (image && image->enabled() && image->tapTarget() && drawn) out.push_back(o);
    // Children are visited even when the object itself is no target.
    for (size_t i = 0; i < o->childCount(); ++i) collect(o->child(i), out);
  }
};

TEST_F(BoughtSlotsTest, TheSeaFoodGrillWithEverySlotBoughtKeepsEveryTapTargetReachable) {
  // Each of the 11 keys gets the suffixes 1 and 2, so 22 flags are stored before play() starts the
  // level.
  for (const std::string* key :
       {&GC::unlockGhingaStoves, &GC::unlockFishChineseStoves, &GC::unlock_Chinies_Rice_Stoves,
        &GC::unlockShashlikStoves, &GC::unlockGhinghaPlates, &GC::unlockFishChinesePlates, &GC::unlockScene2PlateRice,
        &GC::unlockScene2Plates, &GC::unlockSodaGlasses, &GC::unlockLemonJuiceGlasses, &GC::unlockSoupGlasses})
    for (int step = 1; step <= 2; ++step) storeInt(*key + std::to_string(step), 1);
  LevelRecord record;
  record.level = 30;
  record.gpNumber = 1;
  record.unlocks = shippedUnlocks(30);
  play(record, "SeaFood");
  frames(10);
  closeGirlPopup();
  // Without this check the test could pass with the bought slots absent.
  for (const char* slot : {"FishChineseStove2", "Chinies_Rice_Stove2", "ShashlikStove2", "FishChinesePlate2",
                           "ShashlikPlate2", "LemonGlass2", "SoupBowl2"})
    EXPECT_TRUE(isShown(slot)) << slot;
  std::vector<GameObject*> targets;
  for (GameObject* root : engine.roots()) collect(root, targets);
  for (GameObject* target : targets) {
    const Vec2 at = drawnCentre(*target);
    // The hit at a target's drawn centre must be that very object; another one there means it is
    // covered.
    GameObject* hit = engine.hitTest(at);
    EXPECT_EQ(hit, target) << target->name() << " at (" << at.x << ", " << at.y << ") is covered by "
                           << (hit ? hit->name() : std::string("nothing"));
  }
}

}  // namespace
}  // namespace zestoria::test
