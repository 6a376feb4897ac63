/*
 * Logs each audio call and tracks what the music source would be doing. Lists are trimmed just
 * before an append, while effectsPlayed goes on counting.
 */
#include "platform/RecordingAudioService.h"

#include "platform/Log.h"

namespace zestoria {
namespace {
// Drops the older half once the list holds twice what is kept: a bounded list at a constant cost
// per call.
template <typename T>
void keepLatest(std::vector<T>& list) {
  if (list.size() < 2 * RecordingAudioService::kKept) return;
  // With 512 kept, a list of 1024 is cut to its last 512 and then grows back to 1024 before the
  // next cut.
  list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(RecordingAudioService::kKept));
}
}  // namespace

void RecordingAudioService::record(std::string call) {
  keepLatest(calls);
  calls.push_back(std::move(call));
}

void RecordingAudioService::playEffect(const std::string& clip, float volume) {
  // Clamped first, so the log line and the stored effect hold the same volume.
  volume = clampVolume(volume);
  record(str("effect ", clip, " ", volume));
  keepLatest(effects);
  effects.push_back({clip, volume});
  ++effectsPlayed;
}

void RecordingAudioService::stopEffects() { record("stopEffects"); }

void RecordingAudioService::setMusicClip(const std::string& clip) {
  record("musicClip " + clip);
  // A different clip stops the music until playMusic() is called; setting the same clip again
  // leaves it playing.
  if (clip != musicClip_) musicPlaying_ = false;
  musicClip_ = clip;
}

void RecordingAudioService::setMusicVolume(float volume) {
  musicVolume_ = clampVolume(volume);
  record(str("musicVolume ", musicVolume_));
}

void RecordingAudioService::playMusic() {
  record("playMusic");
  musicPlaying_ = !musicClip_.empty();
}

void RecordingAudioService::stopMusic() {
  record("stopMusic");
  musicPlaying_ = false;
}

}  // namespace zestoria
