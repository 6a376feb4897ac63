/*
 * Derives one uniform scale and a centring offset from the output size, which the point
 * conversions and the hit test then share.
 */
#include "Letterbox.h"

#include <algorithm>

namespace zestoria {

Letterbox::Letterbox(int outputWidth, int outputHeight) {
  // Clamped to 1 so that scale_ stays above zero for the division in toCanvas.
  const float w = static_cast<float>(std::max(outputWidth, 1));
  const float h = static_cast<float>(std::max(outputHeight, 1));
  // 1280x1024 scales by 0.667, leaving bars of 152 pixels above and below.
  scale_ = std::min(w / kCanvasWidth, h / kCanvasHeight);
  origin_ = {(w - kCanvasWidth * scale_) / 2, (h - kCanvasHeight * scale_) / 2};
}

Vec2 Letterbox::toOutput(Vec2 c) const {
  return {origin_.x + (c.x + kCanvasWidth / 2) * scale_, origin_.y + (kCanvasHeight / 2 - c.y) * scale_};
}

Vec2 Letterbox::toCanvas(Vec2 o) const {
  return {(o.x - origin_.x) / scale_ - kCanvasWidth / 2, kCanvasHeight / 2 - (o.y - origin_.y) / scale_};
}

bool Letterbox::containsOutputPoint(Vec2 o) const {
  const Vec2 s = size();
  return o.x >= origin_.x && o.x < origin_.x + s.x && o.y >= origin_.y && o.y < origin_.y + s.y;
}

}  // namespace zestoria
