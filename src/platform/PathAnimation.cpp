#include "platform/PathAnimation.h"

#include "platform/GameObject.h"
#include "platform/Tween.h"

namespace zestoria {

void PathAnimation::awake() { home_ = gameObject()->transform().localPosition(); }

void PathAnimation::onEnable() {
  if (points.empty()) return;
  Tweens::path(gameObject(), points, duration).ease(ease);
}

void PathAnimation::rewind() {
  Tweens::killObject(gameObject(), false);
  gameObject()->transform().setLocalPosition(home_);
  setEnabled(false);
}

}  // namespace zestoria
