#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class SkeletonAnimation;

// Plays one named animation per mood on the customer figure's skeleton, track 0. A walking figure is
// drawn in order 1, an idle one in order 3. The follow-ups (idle 8 s after a walk began, walk 3 s
// after the happy animation) are delayed calls by name that a later mood does not cancel.
class CustomerMoodAnimator final : public Component {
  Z_COMPONENT(CustomerMoodAnimator)

 public:
  static constexpr int kWalkingOrder = 1;
  static constexpr int kIdleOrder = 3;
  static constexpr float kWalkToIdleSeconds = 8.0f;
  static constexpr float kHappyToWalkSeconds = 3.0f;

  // Names of animations of the figure's skeleton (scene data).
  std::string waitingAnimationName = "waiting";
  std::string idleAnimationName = "idle";
  std::string walkAnimationName = "walk";
  std::string happyAnimationName = "happy";
  std::string angryAnimationName = "angry";
  std::string sadAnimationName = "sad";

  Ref<SkeletonAnimation> skeletonAnimation;  // of the same object, taken at start

  CustomerMoodAnimator();
  void start() override;

  void stopAnimations();
  void PlayWalkAnimation();
  void PlayHappyAnimation();
  void PlayWaitingAnimation();
  // The angry and the sad animation loop until the next mood: an angry figure stays angry until it
  // walks out.
  void PlayAngryAnimation();
  void PlaySadAnimation();

 private:
  // The skeleton, also before start has run (a figure is often shown and set walking in one step).
  SkeletonAnimation* skeleton();
  void set(const std::string& name, bool loop);
};

}  // namespace zestoria
