#include "platform/RecordingAudioService.h"

#include "platform/Log.h"

namespace zestoria {

void RecordingAudioService::playEffect(const std::string& clip, float volume) {
  volume = clampVolume(volume);
  calls.push_back(str("effect ", clip, " ", volume));
  effects.push_back({clip, volume});
}

void RecordingAudioService::stopEffects() { calls.push_back("stopEffects"); }

void RecordingAudioService::setMusicClip(const std::string& clip) {
  calls.push_back("musicClip " + clip);
  if (clip != musicClip_) musicPlaying_ = false;
  musicClip_ = clip;
}

void RecordingAudioService::setMusicVolume(float volume) {
  musicVolume_ = clampVolume(volume);
  calls.push_back(str("musicVolume ", musicVolume_));
}

void RecordingAudioService::playMusic() {
  calls.push_back("playMusic");
  musicPlaying_ = !musicClip_.empty();
}

void RecordingAudioService::stopMusic() {
  calls.push_back("stopMusic");
  musicPlaying_ = false;
}

}  // namespace zestoria
