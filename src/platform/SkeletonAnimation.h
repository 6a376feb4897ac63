#pragma once
#include <string>

#include "platform/Component.h"

namespace zestoria {

// The animation state of a figure: one named animation on track 0, looping or once, and the drawing
// order of its renderer. The front end draws the figure (figureSprite) in the pose the name implies.
class SkeletonAnimation final : public Component {
  Z_COMPONENT(SkeletonAnimation)
 public:
  std::string figureSprite;
  int sortingOrder = 0;

  void setAnimation(int track, const std::string& name, bool loop);
  const std::string& animationName() const { return animation_; }
  bool looping() const { return loop_; }
  // Seconds since the animation was set; a once-animation is over after its length (1 s).
  float animationTime() const { return time_; }
  bool isComplete() const { return !loop_ && time_ >= kOnceLength; }
  void update() override;

  static constexpr float kOnceLength = 1.0f;

 private:
  std::string animation_;
  bool loop_ = true;
  float time_ = 0;
};

}  // namespace zestoria
