/*
 * Takes the program from its command line to a running game. runGame() parses the options, checks
 * the assets and installs the services, then hands over to runHeadless() or runWindow(). Both
 * build an engine on the save database in the data folder, start the first scene and step until a
 * quit or the frame limit. Neither installs the services itself, so a direct caller must run
 * prepareServices() first. Bad options or assets give exit code 2, a window that cannot open gives
 * 1.
 */
#include "GameApp.h"

#include <cerrno>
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
namespace {
constexpr const char* kGameDataFile = "GameData.json";
}  // namespace

// A variable that is set but empty counts as unset. With neither available, the folder
// zestoria-data under the current directory is used.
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
    // Takes the next argument as the value and moves i past it, whatever it looks like:
    // "--data-dir --headless" names a folder called --headless. When an option is repeated, the
    // last value wins.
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
      // strtoll() reports overflow through errno but does not clear it on success, so an older
      // error would otherwise reject a good number.
      errno = 0;
      const long long n = std::strtoll(v, &end, 10);
      // end == v means no digits were found, and a remaining character means trailing text, so
      // "abc", "12x" and "0" are all refused.
      if (end == v || *end || errno == ERANGE || n < 1 || n > kMostFrames) {
        error = str("--frames needs a whole number of frames from 1 to ", kMostFrames, ", not '", v, "'");
        return std::nullopt;
      }
      o.frames = static_cast<long>(n);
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
  // Checked after the loop, so the order of the two options does not matter.
  if (o.headless && !o.screenshot.empty()) {
    error = "--screenshot needs the window; it cannot be used with --headless";
    return std::nullopt;
  }
  return o;
}

// Runs before prepareServices(), so a given folder is tested directly and not through Resources.
// The error_code overloads make a path that cannot be examined count as absent instead of
// throwing.
std::optional<std::string> assetsProblem(const LaunchOptions& options) {
  std::error_code ec;
  if (!options.assetsDir.empty()) {
    if (!fs::is_directory(options.assetsDir, ec))
      return str("--assets-dir '", options.assetsDir.string(), "' is not a folder");
    if (!fs::is_regular_file(options.assetsDir / kGameDataFile, ec))
      return str("--assets-dir '", options.assetsDir.string(), "' holds no game data (no ", kGameDataFile, ")");
    return std::nullopt;
  }
  if (!fs::is_regular_file(Resources::assetsDir() / kGameDataFile, ec))
    return str("no game data in '", Resources::assetsDir().string(), "' (no ", kGameDataFile,
               "); give the assets folder with --assets-dir");
  return std::nullopt;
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
  // The default of 600 steps is ten seconds of game time. They run back to back without waiting,
  // so the real time is whatever the machine needs.
  const long frames = options.frames.value_or(600);
  for (long f = 0; f < frames && !FixedStepLoop::quitRequested(engine); ++f) loop.step(engine);
  // The loop can also end on the frame limit or on a request to the application services, and in
  // those cases the engine has not been told to quit yet.
  if (!engine.quitRequested()) engine.quit();
  return 0;
}

int runGame(int argc, char** argv, const std::function<void()>& opened) {
  std::string error;
  auto options = parseLaunchOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "zestoria: %s\nusage: zestoria [--headless] [--frames N] [--data-dir DIR] [--assets-dir DIR]\n",
                 error.c_str());
    return 2;
  }
  // Problems are reported before any service is set up.
  if (auto problem = assetsProblem(*options)) {
    std::fprintf(stderr, "zestoria: %s\n", problem->c_str());
    return 2;
  }
  prepareServices(*options);
  if (options->headless) return runHeadless(*options);
  return runWindow(*options, opened);
}

int runWindow(const LaunchOptions& options, const std::function<void()>& opened) {
  // Declared before the engine, so the engine is destroyed first, while the window still exists.
  // Opening it first also means that no engine or save backend is built when there is no display.
  DesktopWindow window;
  std::string error;
  if (!window.open(DesktopWindow::Settings{}, error)) {
    std::fprintf(stderr, "zestoria: %s\n", error.c_str());
    return 1;
  }
  // The callback is optional, and calling an empty std::function would throw.
  if (opened) opened();
  Engine engine(std::make_unique<SqlitePrefsBackend>(options.dataDir / "saves.sqlite"));
  Log::info(str("Zestoria: data in ", options.dataDir.string(), ", assets in ", Resources::assetsDir().string()));
  startGame(engine);
  return window.run(engine, DesktopWindow::RunOptions{options.frames, options.screenshot});
}

}  // namespace zestoria
