#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "cooking/CookingItem.h"
#include "cooking/Stove.h"
#include "data/ItemsEconomy.h"
#include "level/Customer.h"
#include "level/CustomerManager.h"
#include "level/GameManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/SqlitePrefsBackend.h"
#include "scenes/GameScenes.h"
#include "serving/OrderServingScript.h"
#include "stations/CakeMaker.h"
#include "stations/IndianDishMaker.h"
#include "stations/PieMaker.h"

namespace zestoria {
namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kStep = 1.0 / 60.0;
constexpr long kLevelFrames = 36'000;  // ten minutes of play
constexpr int kPlayerEvery = 15;       // frames between the player's rounds of taps
constexpr int kCustomerRows = 600;     // more customers than ten minutes can serve
constexpr double kFrameBudgetUs = 1e6 / 60;  // one frame of a 60-frame second, 16.7 ms

// A dish the player hands over; it is gone once it reached the customer, as the game's plates empty.
class BenchDish final : public OrderServingScript {
  Z_COMPONENT(BenchDish)
 public:
  void onServingAction() override { gameObject()->engine().destroy(gameObject()); }
};

// The frames to play: ten minutes, or fewer where ZESTORIA_BENCH_FRAMES says so (the smoke run).
long levelFrames() {
  if (const char* v = std::getenv("ZESTORIA_BENCH_FRAMES"); v && *v) {
    const long n = std::strtol(v, nullptr, 10);
    if (n > 0) return std::min(n, kLevelFrames);
  }
  return kLevelFrames;
}

// Plays the part of a quick player: taps every counter source (each new food goes on a free stove),
// takes cooked food off its stove, and serves every waiting customer what it ordered, so that every
// stove stays busy and the four seats fill again as customers leave.
struct Player {
  Engine& engine;
  long served = 0, taps = 0, cooked = 0;

  void openEveryStove() {
    for (Stove* stove : engine.findObjectsOfType<Stove>()) {
      if (!stove->isLocked) continue;
      stove->isLocked = false;
      stove->isFree = true;
      if (stove->lockOfStove) stove->lockOfStove->setActive(false);
    }
  }

  // The tap-started makers (tandoor, cake maker, pie oven ...) started again as soon as they stop.
  template <typename Maker>
  void tapIdle() {
    for (Maker* maker : engine.findObjectsOfType<Maker>())
      if (!maker->isWorking && maker->gameObject()->activeInHierarchy()) {
        engine.tap(maker->gameObject());
        ++taps;
      }
  }

  void round() {
    for (Stove* stove : engine.findObjectsOfType<Stove>())
      if (stove->hasDoneCook && stove->itemOnStove) {
        stove->doFreeStoves();
        ++cooked;
      }
    for (CookingItem* item : engine.findObjectsOfType<CookingItem>())
      if (item->isClickable && !item->occupiesStove) {
        engine.tap(item->gameObject());
        ++taps;
      }
    tapIdle<IndianDishMaker>();
    tapIdle<CakeMaker>();
    tapIdle<PieMaker>();
    auto* customers = engine.findObjectOfType<CustomerManager>();
    auto* game = engine.findObjectOfType<GameManager>();
    if (!customers || !game) return;
    // Served only while every seat is taken, so the seats stay full.
    size_t waiting = 0;
    for (const Ref<Customer>& c : customers->customerOnTableList)
      waiting += c && c->isWaiting && !c->timerCoroutineOfCustomer.isNull();
    if (waiting < customers->customerStayPosition.size()) return;
    for (const Ref<Customer>& c : customers->customerOnTableList) {
      if (!c || !c->isWaiting || c->timerCoroutineOfCustomer.isNull()) continue;
      for (const std::string& id : std::vector<std::string>(c->orderID)) {
        if (id == Customer::kServedSlot) continue;
        GameObject* dish = engine.createObject("BenchDish " + id);
        auto* servable = dish->addComponent<BenchDish>();
        servable->idOfProduct = id;
        servable->PRICE_OF_SERVING_ITEM(10);
        servable->isClickable = true;
        game->clickedOnItemForServing(dish);
        if (!servable->isSentToCustomer) engine.destroy(dish);
        else ++served;
      }
    }
  }
};

// A real level as the game builds it (the first scene's single instances, the shipped level data,
// the scene built through the scene manager), saves on disk in a temporary folder, the local
// service backends and the silent audio of a run without sound. Measures every frame of ten minutes
// of busy play.
void BusyLevel(benchmark::State& state, const char* scene, int level) {
  Log::setQuiet(true);
  const fs::path dir = fs::temp_directory_path() / ("zestoria-busy-" + std::to_string(::getpid()) + "-" + scene);
  fs::remove_all(dir);
  fs::create_directories(dir);
  const long frames = levelFrames();
  std::vector<double> micros;
  micros.reserve(static_cast<size_t>(frames));
  std::vector<bool> preempted;  // another process had the processor during the frame
  preempted.reserve(static_cast<size_t>(frames));
  long served = 0, cooked = 0, checkpoints = 0;
  int walPages = 0;
  for (auto _ : state) {
    micros.clear();
    preempted.clear();
    Services::useLocalBackends(dir);
    auto owned = std::make_unique<SqlitePrefsBackend>(dir / "saves.sqlite");
    SqlitePrefsBackend& saves = *owned;
    {
      Engine engine(std::move(owned));
      registerGameScenes(engine.scenes());
      engine.scenes().loadScene(kFirstScene);
      engine.tick(kStep);
      engine.tick(kStep);  // the economy object has loaded the level data
      ItemsEconomy& economy = *ItemsEconomy::instance;
      if (!economy.initializeData(level, 1)) state.SkipWithError("the level does not load");
      // The level's own customers, again and again, with no clock: it lasts the ten minutes.
      std::vector<std::vector<std::string>> rows;
      while (!economy.levelDataList.empty() && rows.size() < kCustomerRows)
        for (const auto& row : economy.levelDataList) rows.push_back(row);
      economy.levelDataList = rows;
      economy.totalCustomerOfLevel = static_cast<int32_t>(rows.size());
      economy.targetTime = 0;
      engine.scenes().loadScene(scene);
      engine.tick(kStep);
      engine.tick(kStep);
      Player player{engine};
      player.openEveryStove();
      const int checkpointsBefore = saves.checkpoints();
      for (long f = 0; f < frames; ++f) {
        if (f % kPlayerEvery == 0) player.round();
        rusage before{}, after{};
        getrusage(RUSAGE_THREAD, &before);
        const auto start = Clock::now();
        engine.tick(kStep);
        const auto end = Clock::now();
        getrusage(RUSAGE_THREAD, &after);
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        // Waiting for the disk is a switch of our own asking and stays counted; being pushed off
        // the processor by another program is the shared machine's noise.
        preempted.push_back(after.ru_nivcsw != before.ru_nivcsw);
      }
      served = player.served;
      cooked = player.cooked;
      checkpoints = saves.checkpoints() - checkpointsBefore;
      walPages = saves.walPages();
    }
  }
  std::vector<double> sorted = micros;
  std::sort(sorted.begin(), sorted.end());
  double sum = 0;
  for (double m : micros) sum += m;
  // The worst frame the game was left to run on its own; a pre-empted frame measures the machine.
  double worst = 0, worstPreempted = 0;
  long worstFrame = -1, preemptedFrames = 0;
  for (size_t f = 0; f < micros.size(); ++f) {
    if (preempted[f]) {
      ++preemptedFrames;
      worstPreempted = std::max(worstPreempted, micros[f]);
    } else if (micros[f] > worst) {
      worst = micros[f];
      worstFrame = static_cast<long>(f);
    }
  }
  state.counters["mean_us"] = sorted.empty() ? 0 : sum / static_cast<double>(sorted.size());
  state.counters["p99_us"] = sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
  state.counters["max_us"] = worst;
  // Which frame was the worst: the level plays the same in every run, so a stall of the game's own
  // comes back at the same frame in every run.
  state.counters["max_frame"] = static_cast<double>(worstFrame);
  state.counters["preempted_frames"] = static_cast<double>(preemptedFrames);
  state.counters["preempted_max_us"] = worstPreempted;
  state.counters["budget_us"] = kFrameBudgetUs;
  state.counters["frames"] = static_cast<double>(micros.size());
  state.counters["dishesServed"] = static_cast<double>(served);
  state.counters["foodCooked"] = static_cast<double>(cooked);
  state.counters["checkpoints"] = static_cast<double>(checkpoints);
  state.counters["walPages"] = walPages;
  Services::useRecorders();
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  Log::setQuiet(false);
}

// The time to build a restaurant scene for its level, from the load to its first frame, against the
// same 16.7 ms: a load longer than a frame shows as one dropped frame or more behind the loading
// screen.
void BuildScene(benchmark::State& state, const char* scene, int level) {
  Log::setQuiet(true);
  const fs::path dir = fs::temp_directory_path() / ("zestoria-build-" + std::to_string(::getpid()) + "-" + scene);
  fs::remove_all(dir);
  fs::create_directories(dir);
  Services::useLocalBackends(dir);
  double worst = 0, sum = 0;
  long builds = 0;
  {
    Engine engine(std::make_unique<SqlitePrefsBackend>(dir / "saves.sqlite"));
    registerGameScenes(engine.scenes());
    engine.scenes().loadScene(kFirstScene);
    engine.tick(kStep);
    engine.tick(kStep);
    ItemsEconomy& economy = *ItemsEconomy::instance;
    for (auto _ : state) {
      state.PauseTiming();
      if (!economy.initializeData(level, 1)) state.SkipWithError("the level does not load");
      state.ResumeTiming();
      const auto start = Clock::now();
      engine.scenes().loadScene(scene);
      // Built at the next frames; the first frame with the scene's stoves ends the build.
      for (int f = 0; f < 10 && (engine.scenes().activeSceneName() != scene || engine.findObjectsOfType<Stove>().empty());
           ++f)
        engine.tick(kStep);
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      worst = std::max(worst, ms);
      sum += ms;
      ++builds;
    }
    state.counters["stoves"] = static_cast<double>(engine.findObjectsOfType<Stove>().size());  // the scene was built
  }
  state.counters["mean_ms"] = builds ? sum / static_cast<double>(builds) : 0;
  state.counters["max_ms"] = worst;
  state.counters["budget_ms"] = kFrameBudgetUs / 1000;
  Services::useRecorders();
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  Log::setQuiet(false);
}

// Every restaurant scene at its busiest level: for each counter layout the band's last ordinary
// level (the most stoves, machines and dishes open), and each buffet table (three dishes a customer).
const bool registered = [] {
  struct Scene {
    const char* name;
    int level;
  };
  for (const Scene& s : {Scene{"IndianTables", 20}, Scene{"SeaFood", 40}, Scene{"SeaFood", 145},
                         Scene{"BurgerBakeryTables", 60}, Scene{"BurgerBakeryTables", 100},
                         Scene{"IndianTableBuffet", 146}, Scene{"SeaFoodBuffet", 147}, Scene{"SeaFoodBuffet", 150},
                         Scene{"BurgerBakeryTablesBuffet", 148}, Scene{"BurgerBakeryTablesBuffet", 149}}) {
    const std::string name = std::string(s.name) + "/" + std::to_string(s.level);
    benchmark::RegisterBenchmark(("BM_BusyLevel/" + name).c_str(),
                                 [s](benchmark::State& state) { BusyLevel(state, s.name, s.level); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_BuildScene/" + name).c_str(),
                                 [s](benchmark::State& state) { BuildScene(state, s.name, s.level); })
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace zestoria
