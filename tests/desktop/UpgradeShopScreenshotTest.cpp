// The upgrade shop as the window draws it: rack page 0, then with the dosa-stove card's buy dialog open.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "DesktopWindow.h"
#include "Letterbox.h"
#include "data/ItemsEconomy.h"
#include "menus/LevelManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Services.h"
#include "scenes/GameScenes.h"
#include "scenes/MenuScene.h"
#include "services/AdsManager.h"
#include "services/Consent.h"

namespace zestoria::test {
namespace {

class ScreenshotUpgradeShopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
      GTEST_SKIP() << "no display: the screenshot test runs under xvfb-run (package xvfb)";
    Log::setQuiet(true);
    Services::useRecorders();
    std::string error;
    if (!window.open(DesktopWindow::Settings{960, 540, false}, error)) GTEST_SKIP() << error;
    Consent::firstRunOnly = true;
    AdsManager::isMainSplashDone = true;
    AdsManager::isSplashDone = true;
    registerGameScenes(engine.scenes());
  }
  void TearDown() override { Log::setQuiet(false); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.tick(1.0 / 60.0);
  }
  void tapOn(const std::string& name) {
    const Vec3 p = engine.findObject(name)->transform().position();
    engine.tapAt({p.x, p.y});
    frames(40);
  }
  // Kept in the temporary folder when ZESTORIA_KEEP_SCREENSHOTS is set, for a look.
  SDL_Surface* shoot(const std::string& name) {
    const auto file = std::filesystem::temp_directory_path() / ("zestoria-" + name + ".png");
    window.draw(engine);
    EXPECT_TRUE(window.saveScreenshot(file));
    window.present();
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    SDL_Surface* surface = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (raw) SDL_FreeSurface(raw);
    if (!std::getenv("ZESTORIA_KEEP_SCREENSHOTS")) std::filesystem::remove(file);
    return surface;
  }
  static bool isGreenButton(SDL_Surface* s, Vec2 canvas) {
    const Vec2 o = Letterbox(s->w, s->h).toOutput(canvas);
    const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<int>(o.y) * s->pitch;
    const uint32_t p = reinterpret_cast<const uint32_t*>(row)[static_cast<int>(o.x)];
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return std::abs(r - 92) < 14 && std::abs(g - 184) < 14 && std::abs(b - 92) < 14;
  }

  DesktopWindow window;
  Engine engine;
};

TEST_F(ScreenshotUpgradeShopTest, RackPageZeroWithTheBuyDialogOpen) {
  Prefs::setInt("isLanguageSelected", 1);
  Prefs::setString("isSelectedSelected", "localizedText_en.json");
  Prefs::setInt("ConsentValue", 2);
  Prefs::setInt("TutorialStart", 1);
  Prefs::setString("dailySpinInMiliSecondsToStore", "9223372036854775000");
  Prefs::setInt("TutorialToUpdateItem", 1);
  Prefs::setInt("isArrowShow", 1);
  Prefs::setInt("TutorialBuyAnItem", 1);
  Prefs::setInt("TotalCoins", 1500);
  engine.scenes().loadScene(kMenuScene);
  frames(90);
  ItemsEconomy::instance->initializeData(4, 1);
  LevelManager::instance->showTargetScreen();
  frames(60);
  tapOn("UpgradeButton");
  SDL_Surface* page = shoot("upgrade-shop-page");
  ASSERT_NE(page, nullptr);
  const Vec3 leave = engine.findObject("UpgradeContinue")->transform().position();
  EXPECT_TRUE(isGreenButton(page, {leave.x - 100, leave.y})) << "Continue";
  SDL_FreeSurface(page);

  tapOn("DosaStoveUpgrade");
  SDL_Surface* shot = shoot("upgrade-shop");
  ASSERT_NE(shot, nullptr);
  const Vec3 ok = engine.findObject("UpgradeOkButton")->transform().position();
  EXPECT_TRUE(isGreenButton(shot, {ok.x - 100, ok.y})) << "the dialog's OK button";
  SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace zestoria::test
