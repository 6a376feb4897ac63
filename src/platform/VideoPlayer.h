#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Time.h"

namespace zestoria {

// Stands in for a video player: "plays" a named clip for its length, in real (unscaled) time, so
// that pausing the game does not hold it. Lengths in seconds come from assets/videos.json
// ({"splash": 3.0}); an unknown clip is logged and has length 0, so it ends at the next update.
// The window draws the clip's name over the object while it plays.
class VideoPlayer final : public Component {
  Z_COMPONENT(VideoPlayer)
 public:
  // Sets the clip and looks up its length; the stand-in is prepared at once.
  void setClip(const std::string& clip);
  const std::string& clip() const { return clip_; }
  bool isPrepared() const { return prepared_; }

  // From the beginning of the clip.
  void play();
  // Stops without calling the finished callback.
  void stop();
  bool isPlaying() const { return playing_; }
  double time() const { return ticksToSeconds(elapsed_); }  // seconds played
  double length() const { return length_; }

  // Runs once each time the clip plays to its end.
  void setFinishedCallback(std::function<void()> callback) { onFinished_ = std::move(callback); }

  void update() override;

  // The length of a clip from assets/videos.json; 0 (logged) when unknown or not a time.
  static double lengthOf(const std::string& clip);

 private:
  std::string clip_;
  double length_ = 0;
  Ticks elapsed_ = 0;  // engine ticks, so a clip ends on the same frame as a wait of its length
  bool prepared_ = false;
  bool playing_ = false;
  std::function<void()> onFinished_;
};

}  // namespace zestoria
