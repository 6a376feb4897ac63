#pragma once
#include "platform/Math.h"

namespace zestoria {

// Fits the 1920x1080 design canvas into an output of any size, keeping its shape: the canvas is
// scaled uniformly, centred, and the rest of the output is bars. Canvas points have their origin at
// the centre with y up; output points are pixels from the top-left with y down.
class Letterbox {
 public:
  static constexpr float kCanvasWidth = 1920.0f;
  static constexpr float kCanvasHeight = 1080.0f;

  Letterbox() : Letterbox(1920, 1080) {}
  Letterbox(int outputWidth, int outputHeight);

  float scale() const { return scale_; }  // output pixels per canvas unit
  // The canvas area on the output: top-left corner and size in pixels.
  Vec2 origin() const { return origin_; }
  Vec2 size() const { return {kCanvasWidth * scale_, kCanvasHeight * scale_}; }

  Vec2 toOutput(Vec2 canvas) const;
  Vec2 toCanvas(Vec2 output) const;
  bool containsOutputPoint(Vec2 output) const;

 private:
  float scale_ = 1.0f;
  Vec2 origin_{0, 0};
};

}  // namespace zestoria
