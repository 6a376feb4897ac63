#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zestoria {

class Engine;

struct LaunchOptions {
  bool headless = false;
  std::optional<long> frames;          // stop after this many frames
  std::filesystem::path dataDir;       // saves, logs and downloads
  std::filesystem::path assetsDir;     // empty: found next to the executable or in the source tree
  std::filesystem::path screenshot;    // window only: save the last frame as a PNG (for checks)
};

// The most frames a run may be asked for (about six months at 60 frames a second).
inline constexpr long long kMostFrames = 1'000'000'000;

// Parses the command line. Unknown or malformed options (a --frames outside 1 to kMostFrames among
// them) are reported and give nothing.
std::optional<LaunchOptions> parseLaunchOptions(int argc, char** argv, std::string& error);

// Why the game cannot start with these options' assets folder (missing, or without GameData.json);
// nothing when it can. Without --assets-dir the folder found by default is checked.
std::optional<std::string> assetsProblem(const LaunchOptions& options);

// The user's data folder: $XDG_DATA_HOME/zestoria, else ~/.local/share/zestoria.
std::filesystem::path defaultDataDir();

// Points the resources at the assets folder and installs the desktop's local service backends.
// Audio is left to the caller: only a run with a window brings sound.
void prepareServices(const LaunchOptions& options);

// Registers the scenes and asks for the first one, which is built at the end of the first frame.
void startGame(Engine& engine);

// Runs the game at a fixed step of 1/60 s without a window (600 frames unless told otherwise).
// Returns the process exit code.
int runHeadless(const LaunchOptions& options);

// The whole program: parses the options and refuses bad ones (one line on stderr, exit code 2),
// checks the assets, then runs headless or in the window. `opened` as for runWindow.
int runGame(int argc, char** argv, const std::function<void()>& opened = {});

// Runs the game in its window. Without a display it says so in one line and returns 1. `opened`
// runs once the window is open, before the game starts (the sound is installed there, so that a run
// without a display does not first wake the sound system).
int runWindow(const LaunchOptions& options, const std::function<void()>& opened = {});

}  // namespace zestoria
