#pragma once
#include <string>

namespace zestoria {

// Sound output: one effects source and one music source. Clips are named ("itemTap"); the backend
// finds the sound behind a name. Volumes run from 0 to 1; anything outside is clamped.
class AudioService {
 public:
  virtual ~AudioService() = default;

  // Effects source: plays a clip once, mixed over whatever still sounds.
  virtual void playEffect(const std::string& clip, float volume) = 0;
  // Cuts every effect still sounding.
  virtual void stopEffects() = 0;

  // Music source: one clip at a time, looping while it plays. Changing the clip stops the music;
  // play() starts the clip from its beginning.
  virtual void setMusicClip(const std::string& clip) = 0;
  virtual std::string musicClip() const = 0;
  virtual void setMusicVolume(float volume) = 0;
  virtual float musicVolume() const = 0;
  virtual void playMusic() = 0;
  virtual void stopMusic() = 0;
  virtual bool isMusicPlaying() const = 0;

  // 0..1; not-a-number counts as silence.
  static float clampVolume(float volume) { return volume > 0 ? (volume < 1 ? volume : 1.0f) : 0.0f; }
};

}  // namespace zestoria
