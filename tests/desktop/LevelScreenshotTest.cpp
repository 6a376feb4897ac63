// Level 1 as the window draws it, reached through the map by taps: its second job in play, then its
// level-complete dialog.
#include "MenuScreenshotFixture.h"
#include "cooking/Stove.h"
#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/Customer.h"
#include "level/CustomerManager.h"
#include "level/GameComplete.h"
#include "serving/DishPlate.h"

namespace zestoria::test {
namespace {

class ScreenshotLevelTest : public ScreenshotMenuTest {
 protected:
  // A player's tap at the centre of the object's drawn rectangle, through the hit test.
  void tapDrawn(GameObject* o, int settle = 1) {
    ASSERT_NE(o, nullptr);
    const RectTransform& t = o->transform();
    const Vec3 c = t.transformPoint({(0.5f - t.pivot().x) * t.size().x, (0.5f - t.pivot().y) * t.size().y, 0});
    GameObject* hit = engine.hitTest({c.x, c.y});
    ASSERT_EQ(hit, o) << "a tap on " << o->name() << " reaches " << (hit ? hit->name() : std::string("nothing"));
    engine.tapAt({c.x, c.y});
    frames(settle);
  }
  void tapDrawn(const std::string& name, int settle = 1) { tapDrawn(engine.findObject(name), settle); }
  template <typename T>
  T* find(const std::string& name) {
    GameObject* o = engine.findObject(name);
    return o ? o->getComponent<T>() : nullptr;
  }
  template <typename Condition>
  bool waitFor(Condition condition, double limit) {
    for (int n = 0; n < static_cast<int>(limit * 60) && !condition(); ++n) frames(1);
    return condition();
  }
  bool someoneWaitsFor(const std::string& id) {
    auto* customers = find<CustomerManager>("CustomerManager");
    for (const Ref<Customer>& c : customers->customerOnTableList)
      if (c && c->isWaiting && !c->timerCoroutineOfCustomer.isNull())
        for (const std::string& slot : c->orderID)
          if (slot == id) return true;
    return false;
  }
  // Bread or a patty cooked at its source and stove and tapped onto its plate.
  void cookOnto(const std::string& source, const std::string& stoveName) {
    tapDrawn(source);
    Stove* stove = find<Stove>(stoveName);
    ASSERT_TRUE(waitFor([&] { return stove->hasDoneCook; }, 15)) << stoveName;
    tapDrawn(stove->itemOnStove.get());
  }
  void serve(const std::string& plate, const std::string& id) {
    ASSERT_TRUE(waitFor([&] { return someoneWaitsFor(id); }, 60)) << "nobody came for " << id;
    tapDrawn(plate);
    auto* p = find<DishPlate>(plate);
    ASSERT_TRUE(waitFor([&] { return p->gameObject()->activeInHierarchy() && !p->isMainItemPlaced; }, 5)) << id;
  }
  // Pixels of the whole picture that pass the test.
  template <typename Test>
  static int count(SDL_Surface* s, Test&& test) {
    int hits = 0;
    for (int y = 0; y < s->h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < s->w; ++x) {
        const uint32_t p = row[x];
        hits += test(Rgb{static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)});
      }
    }
    return hits;
  }
  // The window draws a sprite name it does not know as a magenta box.
  static bool isUnknownSprite(Rgb c) { return c.r > 230 && c.g < 30 && c.b > 230; }
  Vec2 centreOf(const std::string& name) {
    const Vec3 p = engine.findObject(name)->transform().position();
    return {p.x, p.y};
  }
};

// Level 1's first job is done; the second has a clock and a dish target. The map's level button and
// the target screen's Play lead into the restaurant, where a platter waits on its plate, the next
// bread cooks and the first customer shows the order; its five customers served win the job.
TEST_F(ScreenshotLevelTest, LevelOneInPlayAndItsCompleteDialog) {
  returningPlayer();
  Prefs::setInt("firstTimeGiveAssets", 1);
  Prefs::setInt(GameConstants::totalEnergy, 5);
  Prefs::setInt("LevelNumberSubLevelsOfResturent1", 2);
  for (const std::string* step : {&GameConstants::BreadReadyToturial, &GameConstants::BreadStoveReadyToturial,
                                  &GameConstants::BreadPLateReadyToturial, &GameConstants::NarialReadyToturial,
                                  &GameConstants::NarialPlateReadyToturial, &GameConstants::pattyToturial,
                                  &GameConstants::pattyStoveToturial})
    Prefs::setInt(*step, 1);
  loadMenu();
  tapDrawn("Level1", 30);
  ASSERT_NE(engine.findObject("TargetScreen"), nullptr) << "the target screen did not open";
  tapDrawn("TargetPlayButton");
  ASSERT_TRUE(waitFor([&] { return engine.scenes().activeSceneName() == "IndianTables"; }, 10));
  EXPECT_EQ(ItemsEconomy::instance->subLevelNumber, 1);
  frames(2);
  if (GameObject* popup = engine.findObject("GirlPopup")) tapDrawn(popup);

  ASSERT_TRUE(waitFor([&] { return someoneWaitsFor("PL1"); }, 30)) << "no first customer";
  cookOnto("PlatterBreadSource", "PlatterStove0");
  tapDrawn("PlatterBreadSource", 90);  // the next bread, 1.5 s into its cooking
  SDL_Surface* play = shoot("level1-in-play");
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(count(play, isUnknownSprite), 0);
  // The cooking timer's face over the stove, light against the dark counter.
  const Rgb timer = at(play, centreOf("PlatterStove0Timer"));
  EXPECT_TRUE(timer.r > 180 && timer.g > 180 && timer.b > 180) << timer.r << " " << timer.g << " " << timer.b;
  SDL_FreeSurface(play);

  serve("PlatterPlate0", "PL1");
  Stove* platter = find<Stove>("PlatterStove0");
  ASSERT_TRUE(waitFor([&] { return platter->hasDoneCook; }, 15));
  tapDrawn(platter->itemOnStove.get());
  for (int n = 0; n < 3; ++n) {
    tapDrawn("BunButton");
    cookOnto("PattySource", "PattyStove0");
    tapDrawn("AdOn1");
    serve("PattyPlate0", "A2");
    if (n == 0) serve("PlatterPlate0", "PL1");
  }
  auto* end = find<GameComplete>("GameManager");
  // The rate dialog may ask first; a player answers "not now".
  ASSERT_TRUE(waitFor([&] { return engine.findObject("RateDialogue") || end->levelCompletedShown > 0; }, 60))
      << "the job was not won";
  if (engine.findObject("RateDialogue")) {
    frames(60);
    tapDrawn("NotNowButton");
  }
  ASSERT_TRUE(waitFor([&] { return end->levelCompletedShown > 0; }, 5)) << "the job was not won";
  // The cook's "well done" first, the dialog 3 s later; its coins count up before the real amount.
  ASSERT_TRUE(waitFor([&] { return engine.findObject("LevelCompleteDialogue") != nullptr; }, 5));
  frames(600);
  SDL_Surface* complete = shoot("level1-complete");
  ASSERT_NE(complete, nullptr);
  EXPECT_EQ(count(complete, isUnknownSprite), 0);
  // The dialog's light panel over the dimmed level, its title in dark letters.
  const Vec2 panel = centreOf("LevelCompleteDialogue");
  const Rgb light = at(complete, {panel.x - 320, panel.y});
  EXPECT_TRUE(light.r > 230 && light.g > 220 && light.b > 200) << light.r << " " << light.g << " " << light.b;
  const Vec2 title = centreOf("LevelCompleteTitle");
  int dark = 0;
  for (float x = title.x - 200; x < title.x + 200; x += 4) {
    const Rgb c = at(complete, {x, title.y});
    dark += c.r < 60 && c.g < 60 && c.b < 60;
  }
  EXPECT_GT(dark, 10) << "the title's letters";
  SDL_FreeSurface(complete);
}

}  // namespace
}  // namespace zestoria::test
