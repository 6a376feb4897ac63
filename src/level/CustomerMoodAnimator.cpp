/*
 * Switches the customer figure between looping moods and the one-shot happy animation, setting the
 * drawing order when it starts to walk or idle. A happy customer walks after 3 s and idles 8 s
 * later, 11 s in all, because each step schedules the next by name.
 */
#include "level/CustomerMoodAnimator.h"

#include "platform/Log.h"
#include "platform/SkeletonAnimation.h"

namespace zestoria {

// invoke finds its target by these names, so they must match the strings used below.
CustomerMoodAnimator::CustomerMoodAnimator() {
  bindInvoke("stopAnimations", &CustomerMoodAnimator::stopAnimations);
  bindInvoke("PlayWalkAnimation", &CustomerMoodAnimator::PlayWalkAnimation);
}

void CustomerMoodAnimator::start() { skeletonAnimation = getComponent<SkeletonAnimation>(); }

SkeletonAnimation* CustomerMoodAnimator::skeleton() {
  if (!skeletonAnimation) skeletonAnimation = getComponent<SkeletonAnimation>();
  return skeletonAnimation.get();
}

// Without a skeleton the mood is logged and skipped, while any follow-up is still scheduled by the
// caller.
void CustomerMoodAnimator::set(const std::string& name, bool loop) {
  if (SkeletonAnimation* s = skeleton())
    s->setAnimation(0, name, loop);
  else
    Log::error(str("CustomerMoodAnimator on '", gameObject() ? gameObject()->name() : "?",
                   "': no skeletal animation on the figure; '", name, "' is not shown."));
}

void CustomerMoodAnimator::stopAnimations() {
  if (SkeletonAnimation* s = skeleton()) s->sortingOrder = kIdleOrder;
  set(idleAnimationName, true);
}

void CustomerMoodAnimator::PlayWalkAnimation() {
  if (SkeletonAnimation* s = skeleton()) s->sortingOrder = kWalkingOrder;
  set(walkAnimationName, true);
  invoke("stopAnimations", kWalkToIdleSeconds);
}

// Plays once instead of looping, since the walk takes over.
void CustomerMoodAnimator::PlayHappyAnimation() {
  set(happyAnimationName, false);
  invoke("PlayWalkAnimation", kHappyToWalkSeconds);
}

void CustomerMoodAnimator::PlayWaitingAnimation() { set(waitingAnimationName, true); }

void CustomerMoodAnimator::PlayAngryAnimation() { set(angryAnimationName, true); }

void CustomerMoodAnimator::PlaySadAnimation() { set(sadAnimationName, true); }

}  // namespace zestoria
