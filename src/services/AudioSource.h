#pragma once
#include <string>

namespace zestoria {

// One of the game's two sound sources, over the audio service. The effects source plays clips once,
// mixed over whatever still sounds; the music source holds one looping track with its volume.
// It keeps no state of its own (the service does), so copies of it are the same source.
class AudioSource final {
 public:
  enum class Channel { Effects, Music };

  explicit AudioSource(Channel channel) : channel_(channel) {}
  Channel channel() const { return channel_; }

  // Effects source only.
  void playOneShot(const std::string& clip, float volume) const;

  // Effects: cuts every effect still sounding. Music: stops the track.
  void stop() const;

  // Music source only.
  void setClip(const std::string& clip) const;
  std::string clip() const;
  void setVolume(float volume) const;
  float volume() const;
  void play() const;
  bool isPlaying() const;

 private:
  // A music call on the effects source (or the reverse) is a wiring mistake: logged, ignored.
  bool is(Channel wanted, const char* operation) const;

  Channel channel_;
};

}  // namespace zestoria
