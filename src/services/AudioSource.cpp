/*
 * Forwards each call to the shared audio service once it suits this source's channel. A call on
 * the wrong channel never reaches the service, and the getters then return a neutral value: an
 * empty string, zero or false.
 */
#include "services/AudioSource.h"

#include "platform/Log.h"
#include "platform/Services.h"

namespace zestoria {

bool AudioSource::is(Channel wanted, const char* operation) const {
  if (channel_ == wanted) return true;
  Log::error(str("AudioSource: ", operation, " is not an operation of the ",
                 channel_ == Channel::Effects ? "effects" : "music", " source; ignored"));
  return false;
}

void AudioSource::playOneShot(const std::string& clip, float volume) const {
  if (is(Channel::Effects, "playOneShot")) Services::audio().playEffect(clip, volume);
}

// Both channels allow this, so it picks the service call by channel instead of using the check.
void AudioSource::stop() const {
  if (channel_ == Channel::Effects)
    Services::audio().stopEffects();
  else
    Services::audio().stopMusic();
}

void AudioSource::setClip(const std::string& clip) const {
  if (is(Channel::Music, "setClip")) Services::audio().setMusicClip(clip);
}

std::string AudioSource::clip() const { return is(Channel::Music, "clip") ? Services::audio().musicClip() : std::string(); }

void AudioSource::setVolume(float volume) const {
  if (is(Channel::Music, "setVolume")) Services::audio().setMusicVolume(volume);
}

float AudioSource::volume() const { return is(Channel::Music, "volume") ? Services::audio().musicVolume() : 0.0f; }

void AudioSource::play() const {
  if (is(Channel::Music, "play")) Services::audio().playMusic();
}

// The && stops at a failed check, so an effects source answers false without asking the service.
bool AudioSource::isPlaying() const { return is(Channel::Music, "isPlaying") && Services::audio().isMusicPlaying(); }

}  // namespace zestoria
