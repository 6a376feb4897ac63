// The upgrade shop as the window draws it: rack page 0, then with the burger-grill card's buy dialog open.
#include "MenuScreenshotFixture.h"
#include "data/ItemsEconomy.h"
#include "menus/LevelManager.h"

namespace zestoria::test {
namespace {

class ScreenshotUpgradeShopTest : public ScreenshotMenuTest {
 protected:
  // Each channel may stray by up to 13 from (92, 184, 92), so red passes from 79 to 105.
  static bool isGreenButton(SDL_Surface* s, Vec2 canvas) {
    const Rgb c = at(s, canvas);
    return std::abs(c.r - 92) < 14 && std::abs(c.g - 184) < 14 && std::abs(c.b - 92) < 14;
  }
};

TEST_F(ScreenshotUpgradeShopTest, RackPageZeroWithTheBuyDialogOpen) {
  returningPlayer();
  // The preferences are written before the menu loads, so that it starts with these values already
  // in place.
  Prefs::setInt("TutorialToUpdateItem", 1);
  Prefs::setInt("isArrowShow", 1);
  Prefs::setInt("TutorialBuyAnItem", 1);
  Prefs::setInt("TotalCoins", 1500);
  loadMenu();
  ItemsEconomy::instance->initializeData(4, 1);
  LevelManager::instance->showTargetScreen();
  frames(60);
  tapOn("UpgradeButton", 40);
  SDL_Surface* page = shoot("upgrade-shop-page");
  ASSERT_NE(page, nullptr);
  const Vec3 leave = engine.findObject("UpgradeContinue")->transform().position();
  // Sampled 100 points left of the button's position, away from the middle where a caption would
  // be drawn. A mismatch doesn't end the test, so the surface is still freed below.
  EXPECT_TRUE(isGreenButton(page, {leave.x - 100, leave.y})) << "Continue";
  SDL_FreeSurface(page);

  tapOn("SteakStoveUpgrade", 40);
  SDL_Surface* shot = shoot("upgrade-shop");
  ASSERT_NE(shot, nullptr);
  const Vec3 ok = engine.findObject("UpgradeOkButton")->transform().position();
  EXPECT_TRUE(isGreenButton(shot, {ok.x - 100, ok.y})) << "the dialog's OK button";
  SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace zestoria::test
