#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

namespace zestoria {

// Swaps the sprite of the object's Image through a list at a fixed pace while playing.
class FrameAnimation final : public Component {
  Z_COMPONENT(FrameAnimation)
 public:
  std::vector<std::string> frames;
  float framesPerSecond = 8.0f;
  bool loop = true;

  void play();  // from the first frame
  void stop();  // stays on the frame it shows
  bool isPlaying() const { return playing_; }
  int currentFrame() const { return current_; }
  void update() override;

 private:
  void show();
  bool playing_ = false;
  int current_ = 0;
  float elapsed_ = 0;
};

}  // namespace zestoria
