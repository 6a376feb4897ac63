#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace zestoria {

struct LaunchOptions {
  bool headless = false;
  std::optional<long> frames;          // stop after this many frames
  std::filesystem::path dataDir;       // saves, logs and downloads
  std::filesystem::path assetsDir;     // empty: found next to the executable or in the source tree
};

// Parses the command line. Unknown or malformed options are reported and give nothing.
std::optional<LaunchOptions> parseLaunchOptions(int argc, char** argv, std::string& error);

// The user's data folder: $XDG_DATA_HOME/zestoria, else ~/.local/share/zestoria.
std::filesystem::path defaultDataDir();

// Runs the game at a fixed step of 1/60 s without a window. Returns the process exit code.
int runHeadless(const LaunchOptions& options);

}  // namespace zestoria
