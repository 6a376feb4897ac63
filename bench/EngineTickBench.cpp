#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/Tween.h"

namespace zestoria {
namespace {

// What a busy counter item does: a timer routine and a looping tween of its own.
class BusyItem final : public Component {
  Z_COMPONENT(BusyItem)
 public:
  void start() override {
    startRoutine(cook());
    Tweens::moveLocalY(gameObject(), transform().localPosition().y + 12, 0.8f).loops(-1, LoopType::Yoyo);
  }
  int ticks = 0;

 private:
  Routine cook() {
    for (;;) {
      co_await seconds(0.25f);
      ++ticks;
    }
  }
};

// One frame of a scene of `objects` items, each with a routine, a tween and an image, in groups of
// ten under a parent (a kitchen is a few levels deep, not flat).
void EngineTick(benchmark::State& state) {
  Log::setQuiet(true);
  Engine engine;
  const int objects = static_cast<int>(state.range(0));
  {
    Engine::BuildScope scope(engine);
    GameObject* group = nullptr;
    for (int i = 0; i < objects; ++i) {
      if (i % 10 == 0) group = GameObject::create("group");
      auto* o = GameObject::create("item", group);
      o->transform().setLocalPosition({static_cast<float>(i % 40) * 40, static_cast<float>(i / 40) * 40, 0});
      o->addComponent<Image>("item");
      o->addComponent<BusyItem>();
    }
  }
  engine.tick(1.0 / 60.0);  // every item starts
  for (auto _ : state) engine.tick(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * objects);
  // Shown with the timing, so that a bench that stopped doing the work cannot pass unnoticed.
  state.counters["tweens"] = static_cast<double>(engine.tweens().activeCount());
  int steps = 0;
  for (BusyItem* item : engine.findObjectsOfType<BusyItem>()) steps += item->ticks;
  state.counters["routineSteps"] = steps;
  Log::setQuiet(false);
}
BENCHMARK(EngineTick)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zestoria
