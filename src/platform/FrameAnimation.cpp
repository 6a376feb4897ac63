/*
 * Steps through a list of frames by accumulated frame time and hands the current entry to the
 * object's Image; play() rewinds and update() advances.
 */
#include "platform/FrameAnimation.h"

#include "platform/Image.h"
#include "platform/Time.h"

namespace zestoria {

void FrameAnimation::play() {
  playing_ = !frames.empty();
  current_ = 0;
  elapsed_ = 0;
  show();
}

void FrameAnimation::stop() { playing_ = false; }

void FrameAnimation::show() {
  if (frames.empty()) return;
  if (auto* image = getComponent<Image>()) image->setSprite(frames[static_cast<size_t>(current_) % frames.size()]);
}

void FrameAnimation::update() {
  if (!playing_ || frames.empty() || framesPerSecond <= 0) return;
  elapsed_ += Time::deltaTime();
  const float step = 1.0f / framesPerSecond;
  // A long tick moves several frames: at 8 per second, 0.3 s advances two and carries 0.05 s over.
  while (elapsed_ >= step && playing_) {
    elapsed_ -= step;
    if (current_ + 1 < static_cast<int>(frames.size())) {
      ++current_;
    } else if (loop) {
      current_ = 0;
    } else {
      playing_ = false;
    }
    show();
  }
}

}  // namespace zestoria
