#pragma once
#include "cooking/FrameAnimatedStove.h"

namespace zestoria {

// The shawarma meat machine. A frame-animated member of the second stove family (see FrameAnimatedStove).
class ShawarmaMachineStove final : public FrameAnimatedStove {
  Z_COMPONENT(ShawarmaMachineStove)

 public:
  ShawarmaMachineStove() : FrameAnimatedStove(Member::ShawarmaMachine) {}
  Routine startAnimationOfShawarmaMachine() { return frameRoutine(); }
};

}  // namespace zestoria
