/*
 * Setting an animation on track 0 restarts its clock from zero, and each update adds the scaled
 * frame time to that clock.
 */
#include "platform/SkeletonAnimation.h"

#include "platform/Log.h"
#include "platform/Time.h"

namespace zestoria {

void SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
  if (track != 0) {
    Log::warning(str("SkeletonAnimation: only track 0 is drawn; '", name, "' on track ", track, " ignored."));
    return;
  }
  animation_ = name;
  loop_ = loop;
  time_ = 0;
}

void SkeletonAnimation::update() { time_ += Time::deltaTime(); }

}  // namespace zestoria
