/*
 * Starts a path tween whenever the component is enabled with points, and rewinds to the position
 * saved at the first start.
 */
#include "platform/PathAnimation.h"

#include "platform/GameObject.h"
#include "platform/Tween.h"

namespace zestoria {

void PathAnimation::onEnable() {
  if (points.empty()) return;
  if (!played_) home_ = gameObject()->transform().localPosition();
  played_ = true;
  Tweens::path(gameObject(), points, duration).ease(ease);
}

void PathAnimation::rewind() {
  // Tweens go first, so that none moves the object after it is put back.
  Tweens::killObject(gameObject(), false);
  if (played_) gameObject()->transform().setLocalPosition(home_);
  setEnabled(false);
}

}  // namespace zestoria
