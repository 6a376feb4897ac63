// The later restaurants' kitchens in play as the window draws them (the first one's is level 1's, in
// LevelScreenshotTest.cpp), reached as a player reaches them: from a stored game past the band's
// earlier levels, the map (which opens on the world of the next level; once through the main menu's
// world picker and its new-world reward), the level's button and the target screen's Play, then a
// dish set cooking.
#include "MenuScreenshotFixture.h"
#include "cooking/Stove.h"
#include "data/GameConstants.h"
#include "upgrades/KitchenCardClasses.h"
#include "upgrades/UpgradeCardRow.h"

namespace zestoria::test {
namespace {

struct Kitchen {
  int level;
  const char* scene;
  int world;           // picked first in the main menu's world picker; 0 goes straight to the map
  const char* source;  // tapped, so its stove cooks in the picture
  const char* stove;
  std::vector<const char*> drawn;  // objects whose pictures must show where the layout puts them
  bool everySlotBought = false;
};
void PrintTo(const Kitchen& k, std::ostream* os) { *os << "level " << k.level; }

class ScreenshotKitchenTest : public ScreenshotMenuTest, public ::testing::WithParamInterface<Kitchen> {
 protected:
  // A player's tap at the centre of the drawn rectangle, through the hit test.
  void tapDrawn(const std::string& name, int settle = 1) {
    GameObject* o = engine.findObject(name);
    ASSERT_NE(o, nullptr) << name << " is not shown";
    const Vec2 c = centreOf(*o);
    GameObject* hit = engine.hitTest(c);
    ASSERT_EQ(hit, o) << "a tap on " << name << " reaches " << (hit ? hit->name() : std::string("nothing"));
    engine.tapAt(c);
    frames(settle);
  }
  static Vec2 centreOf(const GameObject& o) {
    const RectTransform& t = o.transform();
    const Vec3 c = t.transformPoint({(0.5f - t.pivot().x) * t.size().x, (0.5f - t.pivot().y) * t.size().y, 0});
    return {c.x, c.y};
  }
  template <typename Condition>
  bool waitFor(Condition condition, double limit) {
    for (int n = 0; n < static_cast<int>(limit * 60) && !condition(); ++n) frames(1);
    return condition();
  }
  // Every level before `level` won at all three jobs, with its star and key; the earlier bands'
  // tutorial steps seen, and the day's wheel spun.
  static void playedUpTo(int level) {
    for (int n = 1; n <= level; ++n) Prefs::setInt("LevelNumber" + std::to_string(n), 1);
    for (int n = 1; n < level; ++n) {
      Prefs::setInt("LevelNumberSubLevelsOfResturent" + std::to_string(n), 4);
      Prefs::setInt("LevelNumberDailyBonus" + std::to_string(n), 1);
    }
    Prefs::setInt("StarValueOfResturent", 3 * (level - 1));
    Prefs::setInt("KeyValueOfResturent", level - 1);
    Prefs::setInt(GameConstants::totalEnergy, 5);
  }
  // Share of the samples inside the middle of `name`'s rectangle that differ from the bare counter.
  double drawnShare(SDL_Surface* s, const std::string& name, Rgb counter) {
    const GameObject* o = engine.findObject(name);
    if (!o) return 0;
    const Vec2 c = centreOf(*o);
    const Vec2 half{o->transform().size().x * o->transform().lossyScale().x / 4,
                    o->transform().size().y * o->transform().lossyScale().y / 4};
    int differ = 0, all = 0;
    for (float dx = -half.x; dx <= half.x; dx += half.x / 4)
      for (float dy = -half.y; dy <= half.y; dy += half.y / 4, ++all) {
        const Rgb p = at(s, {c.x + dx, c.y + dy});
        differ += std::abs(p.r - counter.r) + std::abs(p.g - counter.g) + std::abs(p.b - counter.b) > 60;
      }
    return static_cast<double>(differ) / all;
  }
  static bool isUnknownSprite(Rgb c) { return c.r > 230 && c.g < 30 && c.b > 230; }
};

TEST_P(ScreenshotKitchenTest, TheKitchenReachedThroughTheMapIsDrawn) {
  const Kitchen& k = GetParam();
  returningPlayer();
  Prefs::setInt("firstTimeGiveAssets", 1);
  playedUpTo(k.level);
  if (k.everySlotBought)
    for (const KitchenCardClass& card : kitchenCardClasses())
      for (int step = 1; step <= card.row->steps && card.row->stepKey; ++step)
        Prefs::setInt(*card.row->stepKey + std::to_string(step), 1);
  loadMenu();
  if (engine.findObject("SpinWheelDialogue")) tapDrawn("SpinWheelClose", 60);  // the wheel's offer, declined
  if (k.world > 0) {
    tapDrawn("HomeButton", 30);
    const std::string world = "MenuWorld" + std::to_string(k.world);
    tapDrawn("MenuWorldButton" + std::to_string(k.world));
    ASSERT_TRUE(waitFor([&] { return engine.findObject(world) != nullptr; }, 8)) << world << " did not open";
    tapDrawn(world + "Reward", 30);  // the new-world reward, once for ever
    tapDrawn("MenuPlayButton", 60);
  }
  const std::string level = "Level" + std::to_string(k.level);
  tapDrawn(level, 30);
  ASSERT_NE(engine.findObject("TargetScreen"), nullptr) << "the target screen did not open";
  tapDrawn("TargetPlayButton");
  ASSERT_TRUE(waitFor([&] { return engine.scenes().activeSceneName() == k.scene; }, 10));
  frames(2);
  if (engine.findObject("GirlPopup")) tapDrawn("GirlPopup");
  frames(10);
  tapDrawn(k.source, 10);
  auto* stove = engine.findObject(k.stove)->getComponent<Stove>();
  EXPECT_FALSE(stove->isFree) << k.stove << " is not cooking";

  SDL_Surface* play = shoot("kitchen-level" + std::to_string(k.level));
  ASSERT_NE(play, nullptr);
  int unknown = 0;
  for (int y = 0; y < play->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(play->pixels) + y * play->pitch);
    for (int x = 0; x < play->w; ++x)
      unknown += isUnknownSprite({static_cast<int>((row[x] >> 16) & 0xFF), static_cast<int>((row[x] >> 8) & 0xFF),
                                  static_cast<int>(row[x] & 0xFF)});
  }
  EXPECT_EQ(unknown, 0) << "sprites the window does not know";
  // The bare counter along its top edge, above every row of stations.
  const Rgb counter = at(play, {0, -114});
  for (const char* name : k.drawn) EXPECT_GT(drawnShare(play, name, counter), 0.3) << name << " is not drawn";
  SDL_FreeSurface(play);
}

INSTANTIATE_TEST_SUITE_P(
    ScreenshotBands, ScreenshotKitchenTest,
    ::testing::Values(Kitchen{30, "SeaFood", 2, "ShashlikSource", "ShashlikStove0", {"GhinghaPlate0", "SodaFountain"}},
                      Kitchen{55, "BurgerBakeryTables", 0, "PattySource", "PattyStove0", {"Tandoor", "DosaPlate0"}},
                      Kitchen{90, "BurgerBakeryTables", 0, "JalaibiSource", "JalaibiStove0", {"CakePlate0", "PieMaker"}},
                      Kitchen{125, "SeaFood", 0, "ShawarmaBreadSource", "ShawarmaStove0",
                              {"HummusMaking", "MandiPlate2", "ShawarmaStove2"}, true}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
}  // namespace zestoria::test
