#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace zestoria::test {

inline constexpr double kStep = 1.0 / 60.0;

// A fresh engine with in-memory saves per test, stepped by hand at a fixed rate.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { Log::setQuiet(true); }
  ~EngineTest() override { Log::setQuiet(false); }

  void step(int frames = 1, double dt = kStep) {
    for (int i = 0; i < frames; ++i) engine.tick(dt);
  }
  void stepSeconds(double seconds, double dt = kStep) {
    const int frames = static_cast<int>(seconds / dt + 0.5);
    step(frames, dt);
  }

  Engine engine;
};

// Writes every hook it receives, tagged with its label, into a shared journal.
class Recorder : public Component {
  Z_COMPONENT(Recorder)
 public:
  Recorder() = default;
  Recorder(std::vector<std::string>* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }
  void onPointerClick() override { note("tap"); }

  std::vector<std::string>* journal_ = nullptr;
  std::string label_;

 private:
  void note(const char* what) {
    if (journal_) journal_->push_back(label_ + ":" + what);
  }
};

}  // namespace zestoria::test
