#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "platform/AudioService.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace zestoria {

// The desktop's sound, through SDL2_mixer. A clip named N is the file <assets>/audio/N.wav, loaded
// on first use and kept. A missing or unreadable file gives one log line and silence for that clip;
// without an audio device the whole service is silent, and the game runs the same.
class SdlAudioService final : public AudioService {
 public:
  SdlAudioService();  // clips from <assets>/audio
  explicit SdlAudioService(std::filesystem::path audioDir);
  ~SdlAudioService() override;
  SdlAudioService(const SdlAudioService&) = delete;
  SdlAudioService& operator=(const SdlAudioService&) = delete;

  void playEffect(const std::string& clip, float volume) override;
  void stopEffects() override;
  void setMusicClip(const std::string& clip) override;
  std::string musicClip() const override { return musicClip_; }
  void setMusicVolume(float volume) override;
  float musicVolume() const override { return musicVolume_; }
  void playMusic() override;
  void stopMusic() override;
  bool isMusicPlaying() const override;

  bool hasDevice() const { return open_; }

 private:
  // The file of a clip, or nothing (logged) for a name that is not a plain file name or has no file.
  std::filesystem::path fileOf(const std::string& clip) const;
  Mix_Chunk* effect(const std::string& clip);
  Mix_Music* music(const std::string& clip);

  std::filesystem::path audioDir_;
  bool open_ = false;
  bool initialisedSdlAudio_ = false;
  std::map<std::string, Mix_Chunk*> effects_;  // null: the clip could not be loaded (reported once)
  std::map<std::string, Mix_Music*> tracks_;
  std::string musicClip_;
  float musicVolume_ = 1.0f;
  bool musicPlaying_ = false;
};

}  // namespace zestoria
