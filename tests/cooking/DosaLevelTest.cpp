// A dosa level played as a player plays it: taps where the objects are drawn, through the hit test,
// and time passing.
#include <gtest/gtest.h>

#include <optional>

#include "data/GameConstants.h"
#include "level/DrawnTap.h"
#include "level/LevelHarness.h"
#include "platform/GameObject.h"

namespace zestoria::test {
namespace {

class DosaLevelTest : public LevelTest {
 protected:
  DosaLevelTest() { storeInt(GameConstants::dialogueCounter, 1); }  // no rate dialog on the win

  // The child of that name under the object of that name (a clone carries its source's name).
  GameObject* childNamed(const std::string& parent, const std::string& name) const {
    GameObject* p = object(parent);
    if (!p) return nullptr;
    for (GameObject* c : p->children())
      if (c->name() == name && c->activeInHierarchy()) return c;
    return nullptr;
  }
  // A tap where the object is drawn, delivered by the hit test in the next frame.
  void tapDrawn(GameObject* target) {
    const std::optional<Vec2> point = whereDrawn(engine, target);
    ASSERT_TRUE(point.has_value()) << (target ? target->name() : "?") << " shows nowhere";
    engine.tapAt(*point);
    frames(1);
  }
};

// Level 46 in the burger-bakery scene: three customers order the plain dosa ("A1_1"). Each dosa is
// poured from the dosa source onto a griddle, taken to a dosa plate once cooked, and the plate is
// served; the dish target is met and the level is won.
TEST_F(DosaLevelTest, Level46IsWonWithDosasMadeAndServedByTaps) {
  LevelRecord record;
  record.level = 46;
  record.gpNumber = 0;
  record.coins = 0;
  record.dishes = 3;
  record.customerTime = 120;
  record.rows = {{"A1_1"}, {"A1_1"}, {"A1_1"}};
  play(record, "BurgerBakeryTables");
  GameObject* source = object("DosaSource");
  ASSERT_NE(source, nullptr);
  if (isShown("GirlPopup")) tapDrawn(object("GirlPopup"));  // the level's one-time hint

  for (int dosa = 0; dosa < 3; ++dosa) {
    SCOPED_TRACE(dosa);
    if (dosa == 0) untilLevelTime(3.5);  // the first customer is seated
    tapDrawn(source);
    GameObject* onGriddle = childNamed("DosaStove0", "DosaSource");
    ASSERT_NE(onGriddle, nullptr);
    seconds(0.2 + 1.6 + 5 + 0.1);  // the load, the batter run, the stored cook time
    tapDrawn(onGriddle);
    tapDrawn(object("DosaPlate0"));
    seconds(1);
  }
  for (int n = 0; n < 60 * 60 && !won(); ++n) frames(1);
  EXPECT_TRUE(won());
  EXPECT_EQ(gm().serveDishes, 3);
}

}  // namespace
}  // namespace zestoria::test
