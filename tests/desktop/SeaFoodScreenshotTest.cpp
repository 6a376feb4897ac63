// The sea-food restaurant's two kitchens as the window draws them: the grill on level 30 and the
// breakfast table on level 125, a dish cooking on each.
#include "MenuScreenshotFixture.h"
#include "cooking/Stove.h"
#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"

namespace zestoria::test {
namespace {

struct Kitchen {
  int level;
  const char* source;  // tapped, so its stove cooks in the picture
  const char* stove;
};

class ScreenshotSeaFoodTest : public ScreenshotMenuTest, public ::testing::WithParamInterface<Kitchen> {
 protected:
  void tapDrawn(const std::string& name, int settle = 1) {
    GameObject* o = engine.findObject(name);
    ASSERT_NE(o, nullptr) << name;
    const RectTransform& t = o->transform();
    const Vec3 c = t.transformPoint({(0.5f - t.pivot().x) * t.size().x, (0.5f - t.pivot().y) * t.size().y, 0});
    GameObject* hit = engine.hitTest({c.x, c.y});
    ASSERT_EQ(hit, o) << "a tap on " << name << " reaches " << (hit ? hit->name() : std::string("nothing"));
    engine.tapAt({c.x, c.y});
    frames(settle);
  }
  template <typename Condition>
  bool waitFor(Condition condition, double limit) {
    for (int n = 0; n < static_cast<int>(limit * 60) && !condition(); ++n) frames(1);
    return condition();
  }
  // The levels before `level` played, each with its stars; every tutorial step seen.
  static void playedUpTo(int level) {
    for (int n = 1; n <= level; ++n) Prefs::setInt("LevelNumber" + std::to_string(n), 1);
    Prefs::setInt("StarValueOfResturent", 3 * (level - 1));
    Prefs::setInt(GameConstants::totalEnergy, 5);
    for (const std::string* step :
         {&GameConstants::LobsterButtonToturial, &GameConstants::LobsterStoveturial, &GameConstants::LobsterPlateturial,
          &GameConstants::FishButtonturial, &GameConstants::fishStoveToturial, &GameConstants::fishPlateToturial,
          &GameConstants::LemonDrinkTutorial, &GameConstants::Soupturial, &GameConstants::SoupReadyToturial,
          &GameConstants::BreakfastEggButtonToturial, &GameConstants::BreakfastEggCookedButtonToturial,
          &GameConstants::BreakfastEggPlateButtonToturial, &GameConstants::BreakfastEggPlateBreadButtonToturial,
          &GameConstants::BreakfastPanCakeButtonToturial, &GameConstants::BreakfastPanCakeStoveToturial,
          &GameConstants::BreakfastPanCakePlateToturial, &GameConstants::BreakfastD3Toturial})
      Prefs::setInt(*step, 1);
  }
  static bool isUnknownSprite(Rgb c) { return c.r > 230 && c.g < 30 && c.b > 230; }
};

TEST_P(ScreenshotSeaFoodTest, TheKitchenInPlayIsDrawn) {
  const Kitchen& k = GetParam();
  returningPlayer();
  Prefs::setInt("firstTimeGiveAssets", 1);
  playedUpTo(k.level);
  loadMenu();
  // The map's later worlds open through the new-world reward, which this test does not play: the
  // level's record is left as its button leaves it, and the scene loaded as Play loads it.
  ASSERT_TRUE(ItemsEconomy::instance->initializeData(k.level, 1));
  engine.scenes().loadScene("SeaFood");
  ASSERT_TRUE(waitFor([&] { return engine.scenes().activeSceneName() == "SeaFood"; }, 10));
  frames(2);
  if (engine.findObject("GirlPopup")) tapDrawn("GirlPopup");
  frames(240);
  tapDrawn(k.source, 90);
  auto* stove = engine.findObject(k.stove)->getComponent<Stove>();
  EXPECT_FALSE(stove->isFree) << k.stove << " is not cooking";
  SDL_Surface* play = shoot("seafood-level" + std::to_string(k.level));
  ASSERT_NE(play, nullptr);
  int unknown = 0;
  for (int y = 0; y < play->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(play->pixels) + y * play->pitch);
    for (int x = 0; x < play->w; ++x)
      unknown += isUnknownSprite({static_cast<int>((row[x] >> 16) & 0xFF), static_cast<int>((row[x] >> 8) & 0xFF),
                                  static_cast<int>(row[x] & 0xFF)});
  }
  EXPECT_EQ(unknown, 0) << "sprites the window does not know";
  SDL_FreeSurface(play);
}

INSTANTIATE_TEST_SUITE_P(ScreenshotBands, ScreenshotSeaFoodTest,
                         ::testing::Values(Kitchen{30, "ShashlikSource", "ShashlikStove0"},
                                           Kitchen{125, "ShawarmaBreadSource", "ShawarmaStove0"}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
}  // namespace zestoria::test
