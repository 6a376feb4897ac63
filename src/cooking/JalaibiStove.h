#pragma once
#include "cooking/FrameAnimatedStove.h"

namespace zestoria {

// The jalebi pan. A frame-animated member of the second stove family (see FrameAnimatedStove).
class JalaibiStove final : public FrameAnimatedStove {
  Z_COMPONENT(JalaibiStove)

 public:
  JalaibiStove() : FrameAnimatedStove(Member::Jalaibi) {}
  Routine startAnimationOfJalaibi() { return frameRoutine(); }
};

}  // namespace zestoria
