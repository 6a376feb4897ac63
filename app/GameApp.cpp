#include "GameApp.h"

#include <cstdio>
#include <cstdlib>

#include "DesktopWindow.h"
#include "FixedStepLoop.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "platform/SqlitePrefsBackend.h"
#include "scenes/GameScenes.h"

namespace zestoria {
namespace fs = std::filesystem;

fs::path defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "zestoria";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "zestoria";
  return fs::current_path() / "zestoria-data";
}

std::optional<LaunchOptions> parseLaunchOptions(int argc, char** argv, std::string& error) {
  LaunchOptions o;
  o.dataDir = defaultDataDir();
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        error = a + " needs " + what;
        return nullptr;
      }
      return argv[++i];
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      const char* v = value("a number of frames");
      if (!v) return std::nullopt;
      char* end = nullptr;
      const long n = std::strtol(v, &end, 10);
      if (!end || *end || n < 0) {
        error = "--frames needs a whole number of frames, not '" + std::string(v) + "'";
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--data-dir") {
      const char* v = value("a folder");
      if (!v) return std::nullopt;
      o.dataDir = v;
    } else if (a == "--assets-dir") {
      const char* v = value("a folder");
      if (!v) return std::nullopt;
      o.assetsDir = v;
    } else if (a == "--screenshot") {
      const char* v = value("a PNG file");
      if (!v) return std::nullopt;
      o.screenshot = v;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  if (o.headless && !o.screenshot.empty()) {
    error = "--screenshot needs the window; it cannot be used with --headless";
    return std::nullopt;
  }
  return o;
}

void prepareServices(const LaunchOptions& options) {
  if (!options.assetsDir.empty()) Resources::setAssetsDir(options.assetsDir);
  Services::useLocalBackends(options.dataDir);
}

void startGame(Engine& engine) {
  registerGameScenes(engine.scenes());
  engine.scenes().loadScene(kFirstScene);
}

int runHeadless(const LaunchOptions& options) {
  Engine engine(std::make_unique<SqlitePrefsBackend>(options.dataDir / "saves.sqlite"));
  Log::info(str("Zestoria headless: data in ", options.dataDir.string(), ", assets in ",
                Resources::assetsDir().string()));
  startGame(engine);
  FixedStepLoop loop;
  const long frames = options.frames.value_or(600);
  for (long f = 0; f < frames && !FixedStepLoop::quitRequested(engine); ++f) loop.step(engine);
  if (!engine.quitRequested()) engine.quit();
  return 0;
}

int runWindow(const LaunchOptions& options, const std::function<void()>& opened) {
  DesktopWindow window;
  std::string error;
  if (!window.open(DesktopWindow::Settings{}, error)) {
    std::fprintf(stderr, "zestoria: %s\n", error.c_str());
    return 1;
  }
  if (opened) opened();
  Engine engine(std::make_unique<SqlitePrefsBackend>(options.dataDir / "saves.sqlite"));
  Log::info(str("Zestoria: data in ", options.dataDir.string(), ", assets in ", Resources::assetsDir().string()));
  startGame(engine);
  return window.run(engine, DesktopWindow::RunOptions{options.frames, options.screenshot});
}

}  // namespace zestoria
