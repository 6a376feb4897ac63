#pragma once

namespace zestoria {

class Engine;

// Runs the game at a fixed step of 1/60 s whatever the display does. The window feeds it real time
// and runs the steps that are due; a long stall (a dragged window, a debugger) runs at most
// kMaxCatchUpSteps and drops the rest rather than racing to catch up. The engine only ever sees the
// fixed step. Each step raises the back key for that one frame if it went down since the last one,
// and lets the local ad and application services age by the same step.
class FixedStepLoop {
 public:
  static constexpr double kStep = 1.0 / 60.0;
  static constexpr int kMaxCatchUpSteps = 4;

  // Adds real seconds; returns how many steps are due now.
  int addRealTime(double seconds);
  // Forgets time gathered so far (after the game was minimised).
  void resetRealTime() { accumulated_ = 0; }

  void pressBack() { backPending_ = true; }
  void step(Engine& engine);
  // True once the game asked its application services to quit, or the engine has quit.
  static bool quitRequested(const Engine& engine);

 private:
  double accumulated_ = 0;
  bool backPending_ = false;
};

}  // namespace zestoria
