#pragma once
#include <string>
#include <vector>

#include "platform/AudioService.h"

namespace zestoria {

// Test backend and the silent stand-in of a run without sound: plays nothing, keeps the latest
// calls in order and the state of the music source. Only the last kKept to 2 x kKept calls and
// effects are kept, so that a long run without sound does not grow with every sound.
//   calls: "effect itemTap 1", "stopEffects", "musicClip levelSelection", "musicVolume 0.7",
//          "playMusic", "stopMusic"
class RecordingAudioService final : public AudioService {
 public:
  static constexpr size_t kKept = 512;

  struct Effect {
    std::string clip;
    float volume = 0;
    friend bool operator==(const Effect&, const Effect&) = default;
  };

  void playEffect(const std::string& clip, float volume) override;
  void stopEffects() override;
  void setMusicClip(const std::string& clip) override;
  std::string musicClip() const override { return musicClip_; }
  void setMusicVolume(float volume) override;
  float musicVolume() const override { return musicVolume_; }
  void playMusic() override;
  void stopMusic() override;
  bool isMusicPlaying() const override { return musicPlaying_; }

  std::vector<std::string> calls;
  std::vector<Effect> effects;  // the latest effects played, in order
  size_t effectsPlayed = 0;     // every effect since the start, also those no longer kept

 private:
  void record(std::string call);
  std::string musicClip_;
  float musicVolume_ = 1.0f;
  bool musicPlaying_ = false;
};

}  // namespace zestoria
