/*
 * Runs cake batches: a start sets the busy flag, then a frame loop, the timer and a scale tween
 * run side by side, and the tween's completion ends the batch. Completion stops the loop, copies
 * the template and passes the cakes to the controller. The tier refresh prepares the frames, step
 * count and batch size that later batches read.
 */
#include "stations/CakeMaker.h"

#include <array>

#include "data/GameConstants.h"
#include "level/GameManager.h"
#include "level/Tutorial.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"
#include "stations/Cake.h"
#include "stations/DessertStation.h"

namespace zestoria {
namespace {

// Both tables are indexed by tier, 0 to 2: tier 1 runs 6 flip-book steps and makes 2 cakes.
constexpr std::array<int32_t, 3> kStepsPerBatch = {3, 6, 9};
constexpr std::array<int32_t, 3> kCakesPerBatch = {1, 2, 3};

float makingTime() { return DessertStation::makingSeconds(ItemsEconomy::Property::TIMER_OF_CAKE_MAKING, "CakeMaker"); }

}  // namespace

void CakeMaker::OnPointerClick() {
  if (!isClickable || isWorking) return;
  if (SoundManager* s = SoundManager::instance.get()) s->itemTapSound(1);
  startMakingCake();
}

void CakeMaker::startMakingCake() {
  if (isWorking) return;
  if (Tutorial::instance.alive()) Tutorial::instance->offTutorial();
  isWorking = true;
  const float seconds = makingTime();
  // The handle is about to be overwritten; a loop still running under it could no longer be
  // stopped.
  stopRoutine(cuttingCoroutine);
  cuttingCoroutine = startRoutine(cakeCuttAnimation());
  DessertStation::runTimer(timer.get(), seconds);
  // The maker's own scale tween to where it is serves as the batch clock.
  const Ref<CakeMaker> self(this);
  Tweens::scale(gameObject(), Vec3::one(), seconds).onComplete([self] {
    if (!self.alive()) return;
    self->isWorking = false;
    self->stopRoutine(self->cuttingCoroutine);  // the last frame stays shown
    self->makeCakes();
  });
}

Routine CakeMaker::cakeCuttAnimation() {
  int32_t steps = limmitOfCutting;
  if (steps < 1) {
    Log::error(str("CakeMaker: ", steps, " flip-book steps per batch count as 1."));
    steps = 1;
  }
  // A making time of 9 seconds over 6 steps shows a new frame every 1.5 seconds. The loop below
  // has no end of its own and runs until the batch stops it.
  const double step = static_cast<double>(makingTime()) / steps;  // fixed for this batch
  Image* picture = getComponent<Image>();
  for (;;) {
    if (!cakeCuttingAnimation.empty()) {
      // The counter outlives the batch and the list can change with the tier, so the index is
      // checked before use: with 3 frames, a counter of 3 goes back to 0.
      if (counterOfCake < 0 || static_cast<size_t>(counterOfCake) >= cakeCuttingAnimation.size()) counterOfCake = 0;
      if (picture) picture->setSprite(cakeCuttingAnimation[static_cast<size_t>(counterOfCake)]);
      ++counterOfCake;
    }
    co_await seconds(step);
  }
}

void CakeMaker::makeCakes() {
  const Ref<GameManager> controller = gameManager;
  DessertStation::makeBatch(gameObject(), cakes.get(), cakeToMake, cakeClone, [controller](GameObject* cake) {
    if (controller)
      controller->sendCakeOnPositions(cake);
    else
      Log::error(str("CakeMaker: no controller; the cake '", cake->name(), "' stays where it was made."));
  });
}

void CakeMaker::serveCakeAuto() { makeCakes(); }

void CakeMaker::upgradeItem() {
  ++upgradeItemCalls;
  const size_t tier = static_cast<size_t>(DessertStation::tierOf(GameConstants::upgradeCakeMaker));
  const std::vector<std::string>* frames[] = {&cake1CuttAnimation, &cake2CuttAnimation, &cake3CuttAnimation};
  // As long as the top tier's list; a lower tier's frames come first and the rest stay empty.
  cakeCuttingAnimation.assign(cake3CuttAnimation.size(), std::string());
  // The second bound cuts a lower tier's list that is longer than the top tier's: 10 frames
  // against 9 copy only 9.
  for (size_t i = 0; i < frames[tier]->size() && i < cakeCuttingAnimation.size(); ++i)
    cakeCuttingAnimation[i] = (*frames[tier])[i];
  limmitOfCutting = kStepsPerBatch[tier];
  cakeToMake = kCakesPerBatch[tier];
  if (tier < upgradeImage.size()) {
    fullCake = upgradeImage[tier];
    if (Image* picture = getComponent<Image>()) picture->setSprite(fullCake);
  }
  // Batches are copies of the template, so refreshing it here gives later cakes the tier's
  // picture.
  if (Cake* templateCake = cakes ? cakes->getComponent<Cake>() : nullptr) templateCake->upgradeItem();
}

}  // namespace zestoria
