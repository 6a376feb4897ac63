#pragma once
#include "cooking/FrameAnimatedStove.h"

namespace zestoria {

// The poori kadai. A frame-animated member of the second stove family (see FrameAnimatedStove).
class PooriStove final : public FrameAnimatedStove {
  Z_COMPONENT(PooriStove)

 public:
  PooriStove() : FrameAnimatedStove(Member::Poori) {}
  Routine startAnimationOfPoori() { return frameRoutine(); }
};

}  // namespace zestoria
