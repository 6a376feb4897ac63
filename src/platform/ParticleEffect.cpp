/*
 * Adds up frame time while playing and stops by itself once a positive duration is reached.
 */
#include "platform/ParticleEffect.h"

#include "platform/Time.h"

namespace zestoria {

void ParticleEffect::play() {
  playing_ = true;
  elapsed_ = 0;
}

// elapsed_ keeps its value until the next play().
void ParticleEffect::stop() { playing_ = false; }

void ParticleEffect::update() {
  if (!playing_) return;
  elapsed_ += Time::deltaTime();
  if (duration > 0 && elapsed_ >= duration) playing_ = false;
}

}  // namespace zestoria
