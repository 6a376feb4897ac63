#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/SqlitePrefsBackend.h"

namespace zestoria {
namespace {

// One frame's save commit on the desktop's SQLite backend: a few dozen changed keys (a level end
// stores coins, stars, progress, counters and timers), in one transaction.
void SaveCommit(benchmark::State& state) {
  Log::setQuiet(true);
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("zestoria-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  {
    PrefsStore prefs(std::make_unique<SqlitePrefsBackend>(dir / "saves.sqlite"));
    const int keys = static_cast<int>(state.range(0));
    std::vector<std::string> names;
    for (int k = 0; k < keys; ++k) names.push_back("LevelNumber" + std::to_string(k));
    int32_t value = 0;
    for (auto _ : state) {
      ++value;
      for (int k = 0; k < keys; ++k) {
        if (k % 8 == 0) prefs.setString(names[k], std::to_string(value));
        else prefs.setInt(names[k], value + k);
      }
      prefs.commit();
    }
    state.SetItemsProcessed(state.iterations() * keys);
  }
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  Log::setQuiet(false);
}
BENCHMARK(SaveCommit)->Arg(36)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zestoria
