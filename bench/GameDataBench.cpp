#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "data/ItemsEconomy.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Services.h"

namespace zestoria {
namespace {

constexpr int kLevels = 150;
constexpr int kSubLevels = 3;

std::string gameDataText() {
  static const std::string text = Resources::loadText("GameData").value_or("");
  return text;
}

// The JSON library alone: the parse our loader stands on (an order-keeping tree, as the loader
// needs), of the same text.
void BM_ParseGameDataJson(benchmark::State& state) {
  const std::string text = gameDataText();
  if (text.empty()) state.SkipWithError("no GameData");
  for (auto _ : state) {
    auto doc = nlohmann::ordered_json::parse(text);
    benchmark::DoNotOptimize(doc);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseGameDataJson)->Unit(benchmark::kMicrosecond);

// The whole level data through the economy object: the text kept and parsed, then every sub-level
// of every level read into the level record, as the map does one at a time.
void BM_LoadGameData(benchmark::State& state) {
  Log::setQuiet(true);
  Services::useRecorders();
  const std::string text = gameDataText();
  if (text.empty()) state.SkipWithError("no GameData");
  Engine engine;
  auto* economy = engine.createObject("Economy")->addComponent<ItemsEconomy>();
  int loaded = 0;
  for (auto _ : state) {
    // The game hands over the text it read; copying it is not part of the load.
    state.PauseTiming();
    std::string read = text;
    loaded = 0;
    state.ResumeTiming();
    if (!economy->loadDefinitions(std::move(read))) state.SkipWithError("GameData does not parse");
    for (int level = 1; level <= kLevels; ++level)
      for (int sub = 1; sub <= kSubLevels; ++sub) loaded += economy->initializeData(level, sub) ? 1 : 0;
    benchmark::DoNotOptimize(economy->levelDataList);
  }
  state.counters["subLevels"] = loaded;  // 450 when every one loaded
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  Log::setQuiet(false);
}
BENCHMARK(BM_LoadGameData)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zestoria
