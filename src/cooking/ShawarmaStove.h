#pragma once
#include "cooking/FrameAnimatedStove.h"

namespace zestoria {

// The shawarma bread griddle. A frame-animated member of the second stove family (see FrameAnimatedStove).
class ShawarmaStove final : public FrameAnimatedStove {
  Z_COMPONENT(ShawarmaStove)

 public:
  ShawarmaStove() : FrameAnimatedStove(Member::Shawarma) {}
  Routine startAnimationOfShawarma() { return frameRoutine(); }
};

}  // namespace zestoria
