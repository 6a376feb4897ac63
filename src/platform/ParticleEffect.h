#pragma once
#include <string>

#include "platform/Component.h"

namespace zestoria {

// A particle effect: shown or not, playing or not. The front end draws sparkles while it plays.
class ParticleEffect final : public Component {
  Z_COMPONENT(ParticleEffect)
 public:
  std::string sprite = "sparkle";
  float duration = 1.0f;  // one burst; 0 plays until stopped
  void play();
  void stop();
  bool isPlaying() const { return playing_; }
  float elapsed() const { return elapsed_; }
  void update() override;

 private:
  bool playing_ = false;
  float elapsed_ = 0;
};

}  // namespace zestoria
