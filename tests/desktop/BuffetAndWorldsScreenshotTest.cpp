// The buffet popup's tables and the main menu's world picker as the window draws them.
#include "MenuScreenshotFixture.h"

namespace zestoria::test {
namespace {

bool isDark(Rgb c) { return c.r < 110 && c.g < 110 && c.b < 110; }

// Table 1 (level 11 open) has dropped its locked look a second after the popup opened; table 2
// (level 31 closed) is still under its dark lock.
TEST_F(ScreenshotMenuTest, TheBuffetPopupShowsTheLockedTablesDarkened) {
  returningPlayer();
  for (int n = 1; n <= 11; ++n) Prefs::setInt("LevelNumber" + std::to_string(n), 1);
  Prefs::setInt("LevelNumberDailyBonus7", 1);
  loadMenu();
  SDL_Surface* map = shoot("buffet-map");
  ASSERT_NE(map, nullptr);
  SDL_FreeSurface(map);

  tapOn("BuffetButton", 90);
  SDL_Surface* popup = shoot("buffet-popup");
  ASSERT_NE(popup, nullptr);
  const Vec3 first = engine.findObject("Level146")->transform().position();
  const Vec3 second = engine.findObject("Level147")->transform().position();
  // Off the centre, where neither the level number nor the lock's icon is drawn.
  EXPECT_FALSE(isDark(at(popup, {first.x - 35, first.y + 25})));
  EXPECT_TRUE(isDark(at(popup, {second.x - 35, second.y + 25})));
  SDL_FreeSurface(popup);

  tapOn("Level146", 60);
  SDL_Surface* screen = shoot("buffet-screen");
  ASSERT_NE(screen, nullptr);
  SDL_FreeSurface(screen);
}

TEST_F(ScreenshotMenuTest, TheMainMenuShowsTheWorldPicker) {
  returningPlayer();
  loadMenu();
  tapOn("HomeButton", 30);
  SDL_Surface* menu = shoot("world-picker");
  ASSERT_NE(menu, nullptr);
  for (int w = 1; w <= 5; ++w) {
    const Vec3 p = engine.findObject("MenuWorldButton" + std::to_string(w))->transform().position();
    EXPECT_TRUE(isButtonBlue(at(menu, {p.x + 45, p.y - 20}))) << w;  // its round face, beside the picture
  }
  SDL_FreeSurface(menu);
}

}  // namespace
}  // namespace zestoria::test
