// The menu scene as the window draws it: the map of a fresh install and the open settings fan.
#include "MenuScreenshotFixture.h"
#include "data/ItemsEconomy.h"
#include "menus/LevelManager.h"

namespace zestoria::test {
namespace {

TEST_F(ScreenshotMenuTest, TheMapOfAFreshInstallAndTheOpenSettingsFan) {
  returningPlayer();
  loadMenu();
  SDL_Surface* map = shoot("map");
  ASSERT_NE(map, nullptr);
  // Level 1 is open (blue), level 2 locked (grey), on the green map.
  const Vec3 one = engine.findObject("Level1")->transform().position();
  const Vec3 two = engine.findObject("Level2")->transform().position();
  int blue = 0;
  for (Vec2 d : {Vec2{58, 0}, Vec2{-58, 0}, Vec2{0, 58}, Vec2{0, -58}, Vec2{41, 41}, Vec2{-41, -41}})
    blue += isOpenLevelBlue(at(map, {one.x + d.x, one.y + d.y}));
  EXPECT_GE(blue, 4) << "level 1: its open face around the ring";
  const Rgb locked = at(map, {two.x + 50, two.y});
  EXPECT_TRUE(std::abs(locked.r - 141) < 12 && std::abs(locked.g - 141) < 12) << "level 2";
  EXPECT_TRUE(isMapGreen(at(map, {0, -300})));
  // The fan is folded: nothing drawn where its first target is.
  const Vec3 first = engine.findObject("FanPosition0")->transform().position();
  EXPECT_FALSE(isButtonBlue(at(map, {first.x + 45, first.y})));
  SDL_FreeSurface(map);

  tapOn("SettingsButton");
  SDL_Surface* fan = shoot("settings-fan");
  ASSERT_NE(fan, nullptr);
  for (int i = 0; i < 6; ++i) {
    const Vec3 p = engine.findObject("FanPosition" + std::to_string(i))->transform().position();
    EXPECT_TRUE(isButtonBlue(at(fan, {p.x + 45, p.y}))) << "fan button " << i;
  }
  SDL_FreeSurface(fan);
}

// A first run: the language picker, then the consent screen with its three buttons over the policy.
TEST_F(ScreenshotMenuTest, TheFirstRunAsksForTheLanguageThenTheConsent) {
  loadMenu();
  tapOn("Language0");
  SDL_Surface* consent = shoot("consent");
  ASSERT_NE(consent, nullptr);
  const Vec3 accept = engine.findObject("AcceptButton")->transform().position();
  const Rgb green = at(consent, {accept.x - 120, accept.y});
  EXPECT_TRUE(std::abs(green.r - 92) < 14 && std::abs(green.g - 184) < 14 && std::abs(green.b - 92) < 14);
  const Vec3 decline = engine.findObject("DeclineButton")->transform().position();
  const Rgb grey = at(consent, {decline.x - 120, decline.y});
  EXPECT_TRUE(std::abs(grey.r - 158) < 14 && std::abs(grey.g - 158) < 14);
  SDL_FreeSurface(consent);
}

// Level 1's first job done: its face completed with one star, level 2 open. Then level 4's target
// screen with its targets, boosts and the upgrade button.
TEST_F(ScreenshotMenuTest, TheMapWithLevelOneDoneAndLevelFoursTargetScreen) {
  returningPlayer();
  for (const char* key : {"LevelNumber1", "LevelNumber2", "LevelNumberSubLevelsOfResturent1"}) Prefs::setInt(key, 1);
  loadMenu();
  SDL_Surface* map = shoot("map-level1-done");
  ASSERT_NE(map, nullptr);
  const Vec3 one = engine.findObject("Level1")->transform().position();
  const Vec3 two = engine.findObject("Level2")->transform().position();
  const Rgb done = at(map, {one.x + 50, one.y});
  EXPECT_TRUE(std::abs(done.r - 92) < 14 && std::abs(done.g - 184) < 14 && std::abs(done.b - 92) < 14) << "level 1";
  EXPECT_TRUE(isOpenLevelBlue(at(map, {two.x + 50, two.y}))) << "level 2";
  SDL_FreeSurface(map);

  ItemsEconomy::instance->initializeData(4, 1);
  LevelManager::instance->showTargetScreen();
  frames(60);
  SDL_Surface* target = shoot("target-level4");
  ASSERT_NE(target, nullptr);
  const Vec3 upgrade = engine.findObject("UpgradeButton")->transform().position();
  EXPECT_TRUE(isButtonBlue(at(target, {upgrade.x - 80, upgrade.y}))) << "the upgrade button";
  SDL_FreeSurface(target);
}

// Level 8's target screen: the two open boosts on white places, the locked ones grey with their
// locks; then the shop's boosts tab with 27 gems, the two dearer boosts under their overlays.
TEST_F(ScreenshotMenuTest, TheTargetScreensBoostsAndTheShopsBoostsTab) {
  returningPlayer();
  for (int n = 1; n <= 8; ++n) Prefs::setInt("LevelNumber" + std::to_string(n), 1);
  for (const char* key : {"noBurnStoveBoostFirstUse", "instantCookBoostFirstUse", "BoostTest1", "BoostTest2",
                          "TutorialToUpdateBoostItem"})
    Prefs::setInt(key, 1);
  Prefs::setInt("LevelNumberDailyBonus7", 1);  // its wheel was offered
  Prefs::setInt("TotalGemsOfTheGame", 27);
  loadMenu();
  ItemsEconomy::instance->SET_GET_TOTAL_BOOST_NO_BURN(2);
  ItemsEconomy::instance->initializeData(8, 1);
  LevelManager::instance->showTargetScreen();
  frames(60);
  SDL_Surface* target = shoot("target-boosts");
  ASSERT_NE(target, nullptr);
  auto slot = [&](int b) {
    const Vec3 p = engine.findObject("Boost" + std::to_string(b))->transform().position();
    return at(target, {p.x - 40, p.y});  // inside the place, left of its picture (the screen at 0.75)
  };
  for (int b : {0, 1}) EXPECT_GT(slot(b).b, 245) << "open boost " << b << ": white, not the panel's cream";
  for (int b : {2, 3}) EXPECT_LT(slot(b).r, 180) << "locked boost " << b;
  SDL_FreeSurface(target);

  LevelManager::instance->hideTargetScreen();
  tapOn("GemsPlus");
  frames(60);
  tapOn("ShopTab2");
  SDL_Surface* shop = shoot("shop-boosts");
  ASSERT_NE(shop, nullptr);
  auto buy = [&](const char* column) {
    const Vec3 p = engine.findObject(std::string(column) + "Buy")->transform().position();
    return at(shop, {p.x - 70, p.y});
  };
  for (const char* cheap : {"ShopNoBurn", "ShopInstantCook"}) {
    const Rgb c = buy(cheap);
    EXPECT_TRUE(c.g > c.r + 40) << cheap << ": the green buy button";
  }
  for (const char* dear : {"ShopHappyCustomer", "ShopDoubleCoins"}) {
    const Rgb c = buy(dear);
    EXPECT_FALSE(c.g > c.r + 40) << dear << ": under its overlay";
  }
  SDL_FreeSurface(shop);
}

}  // namespace
}  // namespace zestoria::test
