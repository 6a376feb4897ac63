#include "rewards/SpinWheel.h"

#include "data/GameConstants.h"
#include "data/StoredTimeStamp.h"
#include "level/DialogTweens.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Services.h"
#include "rewards/NuDailyBonus.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {
constexpr int64_t kOneDayMillis = 86'400'000;
constexpr int kFullCircle = 360;
const DialogTweens::Step kOpenFirst{Vec3::all(0.9f), 0.3f};
const DialogTweens::Step kOpenSecond{Vec3::all(0.8f), 0.3f};

int64_t now() { return Services::wallClock().localMillisSinceYearOne(); }

}  // namespace

void SpinWheel::awake() {
  if (!spinWheel.alive()) spinWheel = this;
}

void SpinWheel::initializeSpin() {
  spinning = false;
  anglePerItem = reward.empty() ? 0 : kFullCircle / static_cast<int>(reward.size());
  if (Prefs::getInt(GameConstants::isDailySpinForFirstTime) == 0) {
    Prefs::setInt(GameConstants::isDailySpinForFirstTime, 1);
    schedualSpin();
  }
  if (now() - NuDailyBonus::lastOpening() >= kOneDayMillis) schedualSpin();
}

void SpinWheel::schedualSpin() {
  clickOnDailySpinButton();
  StoredTimeStamp::write(GameConstants::dailySpinInMiliSecondsToStore, now());
}

void SpinWheel::clickOnDailySpinButton() {
  if (SoundManager* sound = SoundManager::instance.get()) {
    sound->buttonSound(1);
    sound->popUpSound(1);
  }
  ++openings;
  if (!dailySpin) {
    Log::error("SpinWheel: no wheel dialog to open.");
    return;
  }
  dailySpin->setActive(true);
  if (GameObject* panel = dailySpin->child(0)) DialogTweens::chain(panel, kOpenFirst, kOpenSecond, nullptr);
}

}  // namespace zestoria
