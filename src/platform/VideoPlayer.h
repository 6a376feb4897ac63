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
//
// Preparation is instant, unless tests hold it back (holdPreparation): a clip set while it is held
// is not prepared, and becomes prepared at the player's first update after the hold is released.
// Told to play before it is prepared, it reports playing until its next update, and stops there
// (without the finished callback) unless it has been prepared by then.
class VideoPlayer final : public Component {
  Z_COMPONENT(VideoPlayer)
 public:
  // Sets the clip and looks up its length; the stand-in is prepared at once (unless held).
  void setClip(const std::string& clip);
  // Begins preparing the clip that is set: a no-op for the stand-in, which prepares in setClip.
  void prepare() {}
  const std::string& clip() const { return clip_; }
  bool isPrepared() const { return prepared_; }

  // From the beginning of the clip; refused (logged) without a clip.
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

  // For tests: while held, clips set are not prepared (a real player decodes for a while).
  static void holdPreparation(bool held) { preparationHeld_ = held; }

 private:
  std::string clip_;
  double length_ = 0;
  Ticks elapsed_ = 0;  // engine ticks, so a clip ends on the same frame as a wait of its length
  bool prepared_ = false;
  bool playing_ = false;
  std::function<void()> onFinished_;
  static inline bool preparationHeld_ = false;
};

}  // namespace zestoria
