/*
 * Treats a clip as a timer in unscaled ticks. setClip resets playback and looks up the length, and
 * play starts counting from zero. update adds the frame's time until the length is reached, then
 * runs the finished callback.
 */
#include "platform/VideoPlayer.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace zestoria {

double VideoPlayer::lengthOf(const std::string& clip) {
  auto doc = Resources::loadJson("videos");
  if (!doc) return 0;  // already logged
  JsonNode node = doc->root().member(clip);
  if (!node.valid()) {
    Log::error("VideoPlayer: no clip '" + clip + "' in videos.json; it has length 0");
    return 0;
  }
  const auto seconds = node.asDouble();
  // NaN needs the isfinite test, since NaN < 0 is false.
  if (!seconds || !std::isfinite(*seconds) || *seconds < 0) {
    Log::error("VideoPlayer: the length of '" + clip + "' in videos.json is not a number of seconds; 0 used");
    return 0;
  }
  return *seconds;
}

void VideoPlayer::setClip(const std::string& clip) {
  playing_ = false;
  elapsed_ = 0;
  clip_ = clip;
  length_ = lengthOf(clip);
  prepared_ = !preparationHeld_;
}

void VideoPlayer::play() {
  if (clip_.empty()) {
    Log::error("VideoPlayer: play without a clip on '" + (gameObject() ? gameObject()->name() : std::string()) + "'");
    return;
  }
  elapsed_ = 0;
  playing_ = true;
}

void VideoPlayer::stop() {
  playing_ = false;
  elapsed_ = 0;
}

void VideoPlayer::update() {
  // Comes before the playing check, so an idle clip is prepared too and a play made during the
  // hold carries on once released.
  if (!prepared_ && !clip_.empty() && !preparationHeld_) prepared_ = true;
  if (!playing_) return;
  if (!prepared_) {
    Log::warning("VideoPlayer: '" + clip_ + "' was told to play before it was prepared; it stops.");
    playing_ = false;
    return;
  }
  elapsed_ += Engine::current().clock().unscaledDelta;
  const Ticks length = durationToTicks(length_);
  if (elapsed_ < length) return;
  elapsed_ = length;
  // Cleared before the callback, so a play() called from it starts a run that stays on.
  playing_ = false;
  if (onFinished_) {
    auto callback = onFinished_;  // a copy: the callback may replace itself or destroy the object
    callback();
  }
}

}  // namespace zestoria
