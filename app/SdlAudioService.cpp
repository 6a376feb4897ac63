/*
 * Plays overlapping effects and one looping music track through SDL_mixer. Once the constructor
 * has opened the mixer, a clip name is checked, turned into a path, loaded and cached in a map
 * that later plays read. While open_ is false the play and stop calls reach no SDL function,
 * though the music clip and volume are still remembered.
 */
#include "SdlAudioService.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace zestoria {
namespace fs = std::filesystem;

namespace {
// Effects overlap freely; sixteen at once is more than any moment of the game asks for.
constexpr int kEffectChannels = 16;

int mixVolume(float volume) { return static_cast<int>(std::lround(AudioService::clampVolume(volume) * MIX_MAX_VOLUME)); }
}  // namespace

SdlAudioService::SdlAudioService() : SdlAudioService(Resources::assetsDir() / "audio") {}

SdlAudioService::SdlAudioService(fs::path audioDir) : audioDir_(std::move(audioDir)) {
  // Audio may already be running when this object is built; the flag below records a start made
  // here, so the destructor undoes only that one.
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::error(str("Audio: no audio device (", SDL_GetError(), "); the game runs without sound"));
      return;
    }
    initialisedSdlAudio_ = true;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::error(str("Audio: cannot open the mixer (", Mix_GetError(), "); the game runs without sound"));
    return;
  }
  Mix_AllocateChannels(kEffectChannels);
  open_ = true;
}

SdlAudioService::~SdlAudioService() {
  if (open_) {
    // Playback stops and the clips are freed before Mix_CloseAudio, while the mixer they were
    // loaded for is still open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, chunk] : effects_)
      if (chunk) Mix_FreeChunk(chunk);
    for (auto& [name, track] : tracks_)
      if (track) Mix_FreeMusic(track);
    Mix_CloseAudio();
  }
  // Outside the open_ check because the subsystem may have started and the mixer then failed to
  // open.
  if (initialisedSdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

fs::path SdlAudioService::fileOf(const std::string& clip) const {
  // A clip name is a plain file name: nothing may reach outside the audio folder.
  if (clip.empty() || clip.find('/') != std::string::npos || clip.find('\\') != std::string::npos ||
      clip.find('\0') != std::string::npos || clip.front() == '.') {
    Log::error(str("Audio: '", clip, "' is not a clip name"));
    return {};
  }
  fs::path file = audioDir_ / (clip + ".wav");
  std::error_code ec;
  // With the error_code overload a file system error counts as no file instead of throwing.
  if (!fs::is_regular_file(file, ec)) {
    Log::error(str("Audio: no file ", file.string(), "; clip '", clip, "' is silent"));
    return {};
  }
  return file;
}

Mix_Chunk* SdlAudioService::effect(const std::string& clip) {
  // A null entry is a hit too, so a failed clip is not tried again.
  if (auto it = effects_.find(clip); it != effects_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (fs::path file = fileOf(clip); !file.empty()) {
    chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) Log::error(str("Audio: cannot load effect ", file.string(), " (", Mix_GetError(), ")"));
  }
  effects_[clip] = chunk;
  return chunk;
}

Mix_Music* SdlAudioService::music(const std::string& clip) {
  if (auto it = tracks_.find(clip); it != tracks_.end()) return it->second;
  Mix_Music* track = nullptr;
  if (fs::path file = fileOf(clip); !file.empty()) {
    track = Mix_LoadMUS(file.c_str());
    if (!track) Log::error(str("Audio: cannot load music ", file.string(), " (", Mix_GetError(), ")"));
  }
  tracks_[clip] = track;
  return track;
}

void SdlAudioService::playEffect(const std::string& clip, float volume) {
  if (!open_) return;
  Mix_Chunk* chunk = effect(clip);
  if (!chunk) return;
  // -1 asks for any free channel; with all sixteen busy the result is -1 and the effect is
  // dropped.
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  // A channel keeps its volume from one effect to the next, so it is set at every play.
  if (channel >= 0) Mix_Volume(channel, mixVolume(volume));
}

void SdlAudioService::stopEffects() {
  if (open_) Mix_HaltChannel(-1);
}

void SdlAudioService::setMusicClip(const std::string& clip) {
  // Setting the clip that is already set leaves its playback running.
  if (clip != musicClip_) stopMusic();
  musicClip_ = clip;
}

void SdlAudioService::setMusicVolume(float volume) {
  musicVolume_ = clampVolume(volume);
  if (open_) Mix_VolumeMusic(mixVolume(musicVolume_));
}

void SdlAudioService::playMusic() {
  // Cleared first so that each early return below leaves it false.
  musicPlaying_ = false;
  if (!open_ || musicClip_.empty()) return;
  Mix_Music* track = music(musicClip_);
  if (!track) return;
  Mix_VolumeMusic(mixVolume(musicVolume_));
  if (Mix_PlayMusic(track, -1) != 0) {
    Log::error(str("Audio: cannot play music '", musicClip_, "' (", Mix_GetError(), ")"));
    return;
  }
  musicPlaying_ = true;
}

void SdlAudioService::stopMusic() {
  if (open_ && musicPlaying_) Mix_HaltMusic();
  musicPlaying_ = false;
}

bool SdlAudioService::isMusicPlaying() const { return open_ && musicPlaying_ && Mix_PlayingMusic() != 0; }

}  // namespace zestoria
