#pragma once
// The menu scene in a real window, for tests that look at what the window draws.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "DesktopWindow.h"
#include "Letterbox.h"
#include "Picture.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/Prefs.h"
#include "platform/Services.h"
#include "scenes/GameScenes.h"
#include "scenes/MenuScene.h"
#include "services/AdsManager.h"
#include "services/Consent.h"
#include "services/RemoteValues.h"

namespace zestoria::test {

class ScreenshotMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
      GTEST_SKIP() << "no display: the screenshot test runs under xvfb-run (package xvfb)";
    Log::setQuiet(true);
    RemoteValues::discardInstance();  // an earlier test's object would keep that test's backend
    MainThreadQueue::drain();
    Services::useRecorders();
    std::string error;
    if (!window.open(DesktopWindow::Settings{960, 540, false}, error)) GTEST_SKIP() << error;
    Consent::firstRunOnly = true;
    AdsManager::isMainSplashDone = true;
    AdsManager::isSplashDone = true;
    registerGameScenes(engine.scenes());
  }
  void TearDown() override { Log::setQuiet(false); }

  // A player who chose English and accepted; today's bonus is behind them.
  static void returningPlayer() {
    Prefs::setInt("isLanguageSelected", 1);
    Prefs::setString("isSelectedSelected", "localizedText_en.json");
    Prefs::setInt("ConsentValue", 2);
    Prefs::setInt("TutorialStart", 1);
    Prefs::setString("dailySpinInMiliSecondsToStore", "9223372036854775000");
  }
  void loadMenu() {
    engine.scenes().loadScene(kMenuScene);
    frames(90);
  }
  // A tap at the object's place, then `settle` frames for what it opens.
  void tapOn(const std::string& name, int settle = 30) {
    const Vec3 p = engine.findObject(name)->transform().position();
    engine.tapAt({p.x, p.y});
    frames(settle);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.tick(1.0 / 60.0);
  }
  // Draws the frame and reads the picture back at canvas points. Kept in the temporary folder when
  // ZESTORIA_KEEP_SCREENSHOTS is set, for a look.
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
  static Rgb at(SDL_Surface* s, Vec2 canvas) {
    const Vec2 o = Letterbox(s->w, s->h).toOutput(canvas);
    const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<int>(o.y) * s->pitch;
    const uint32_t p = reinterpret_cast<const uint32_t*>(row)[static_cast<int>(o.x)];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
  }
  static bool isButtonBlue(Rgb c) { return std::abs(c.r - 66) < 12 && std::abs(c.g - 139) < 12 && std::abs(c.b - 202) < 12; }
  static bool isOpenLevelBlue(Rgb c) { return std::abs(c.r - 47) < 14 && std::abs(c.g - 128) < 14 && std::abs(c.b - 200) < 14; }
  static bool isMapGreen(Rgb c) { return c.g > c.r + 20 && c.g > c.b + 40; }

  DesktopWindow window;
  Engine engine;
};

}  // namespace zestoria::test
