#include "menus/StreamVideo.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/VideoPlayer.h"
#include "services/AdsManager.h"
#include "services/CustomAnalytics.h"

namespace zestoria {
namespace {
constexpr double kPrepareWaitSeconds = 1.0;
constexpr float kSoundVolume = 1.0f;
}  // namespace

void StreamVideo::start() {
  CustomAnalytics::logDesignEvent("first_open");
  if (AdsManager::isSplashDone) {
    gameObject()->setActive(false);
    return;
  }
  AdsManager::isSplashDone = true;
  Services::application().setRunInBackground(true);
  startRoutine(playVideo());
}

Routine StreamVideo::playVideo() {
  // 1. Neither plays by itself.
  videoPlayer = gameObject()->addComponent<VideoPlayer>();
  audioSource.emplace(AudioSource::Channel::Effects);
  // 2. The clip's one sound track goes to the new audio source (videoSound); then preparation.
  videoPlayer->setClip(videoToPlay);
  videoPlayer->prepare();
  // 3. One wait at most: the video is told to play whether or not it is ready by then.
  if (!videoPlayer->isPrepared()) {
    Log::info("Preparing Video");
    co_await seconds(kPrepareWaitSeconds);
  }
  // 4.
  if (loadingImage) loadingImage->setActive(false);
  Log::info("Done Preparing Video");
  if (image) image->setEnabled(true);
  if (!videoPlayer) co_return;
  videoPlayer->play();
  if (videoPlayer->isPlaying() && !videoSound.empty()) audioSource->playOneShot(videoSound, kSoundVolume);
  Log::info("Playing Video");
  // 5.
  while (videoPlayer && videoPlayer->isPlaying()) {
    Log::warning("Video Time: " + std::to_string(static_cast<long long>(std::floor(videoPlayer->time()))));
    co_await nextFrame();
  }
  Log::info("Done Playing Video");
  if (!videoSound.empty()) audioSource->stop();
  gameObject()->setActive(false);
}

}  // namespace zestoria
