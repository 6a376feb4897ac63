/*
 * Turns uneven real time into whole game steps: addRealTime() says how many are due and keeps the
 * remainder, and step() then runs one of them.
 */
#include "FixedStepLoop.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/LocalAdsService.h"
#include "platform/LocalApplicationServices.h"
#include "platform/Services.h"

namespace zestoria {

int FixedStepLoop::addRealTime(double seconds) {
  if (seconds > 0 && std::isfinite(seconds)) accumulated_ += seconds;
  const double due = std::floor(accumulated_ / kStep);
  // After a stall of 0.1 s, 6 steps are due: 4 are run and all gathered time is dropped, the
  // fraction included.
  if (due > kMaxCatchUpSteps) {
    accumulated_ = 0;
    return kMaxCatchUpSteps;
  }
  accumulated_ -= due * kStep;
  return static_cast<int>(due);
}

void FixedStepLoop::step(Engine& engine) {
  Input::setBackPressed(backPending_);
  backPending_ = false;
  engine.tick(kStep);
  Input::setBackPressed(false);
  if (LocalAdsService* ads = Services::localAds()) ads->update(kStep);
  if (LocalApplicationServices* app = Services::localApplication()) app->update(kStep);
}

bool FixedStepLoop::quitRequested(const Engine& engine) {
  return engine.quitRequested() || Services::application().quitRequested();
}

}  // namespace zestoria
