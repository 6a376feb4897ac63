/*
 * Sets up the shared maker for gol gappa and supplies the sound loop that runs during a making.
 */
#include "stations/GolGappyMaker.h"

#include "data/GameConstants.h"
#include "services/SoundManager.h"
#include "stations/IndianDishesHolderManager.h"

namespace zestoria {
namespace {
constexpr float kLoopVolume = 0.5f;
constexpr double kLoopSeconds = 0.4;
// The three nulls switch off the step sent when the timer hides and both count logs; sendStep and
// logCount skip a null.
const IndianDishMakerRow kRow{&GameConstants::upgradeGolGappyMaker,
                              ItemsEconomy::Property::TIMER_OF_GOL_GAPPY_MAKING,
                              "GolGappyMaker",
                              0.5f,
                              true,
                              nullptr,
                              nullptr,
                              nullptr,
                              &IndianDishesHolderManager::placeGolGappyOnPlace};
}  // namespace

GolGappyMaker::GolGappyMaker() : IndianDishMaker(kRow) {}

Routine GolGappyMaker::playSound() {
  // Nothing in the loop ends it; finish() stops it through makingRoutine().
  for (;;) {
    if (SoundManager* s = SoundManager::instance.get()) s->golGappyMakingSound(kLoopVolume);
    co_await seconds(kLoopSeconds);
  }
}

}  // namespace zestoria
