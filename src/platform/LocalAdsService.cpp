/*
 * Stands in for an ad network with placeholder records: one full-screen slot shared by
 * interstitials and rewarded videos, a list of banners and a list of native ads. Show calls are
 * logged and dropped until initialise() has run, and a second full-screen request is refused while
 * the slot is taken. update() counts a rewarded video down and reports it as completed; close()
 * empties the slot and reports an unfinished video as not completed.
 */
#include "platform/LocalAdsService.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace zestoria {

void LocalAdsService::initialise(bool consent) {
  initialised_ = true;
  consent_ = consent;
  Log::info(str("Ads: local placeholders, consent ", consent ? "given" : "not given"));
}

bool LocalAdsService::ready(const char* what, int placement) const {
  if (!initialised_) {
    Log::info(str("Ads: ", what, " of placement ", placement, " before the service started; not shown"));
    return false;
  }
  return true;
}

void LocalAdsService::showInterstitial(int placement) {
  if (!ready("interstitial", placement)) return;
  if (fullScreen_) {
    Log::info(str("Ads: interstitial of placement ", placement, " while another ad shows; not shown"));
    return;
  }
  fullScreen_.emplace(Placeholder{Kind::Interstitial, placement, 0, {}, str("Advertisement (placement ", placement, ")")});
}

void LocalAdsService::showBanner(int view, int placement) {
  if (!ready("banner", placement)) return;
  // Replaces the banner of this view, so a view holds at most one.
  hideBanner(view);
  banners_.push_back({Kind::Banner, placement, view, {}, str("Banner (placement ", placement, ")")});
}

void LocalAdsService::hideBanner(int view) {
  std::erase_if(banners_, [view](const Placeholder& p) { return p.view == view; });
}

void LocalAdsService::showNativeAd(int placement, GameObject* slot) {
  if (!ready("native ad", placement)) return;
  if (!slot) {
    Log::warning(str("Ads: native ad of placement ", placement, " without a slot; not shown"));
    return;
  }
  // Showing a placement again moves it to the new slot instead of adding a second record.
  hideNativeAd(placement);
  natives_.push_back({Kind::Native, placement, 0, Ref<GameObject>(slot), str("Native ad (placement ", placement, ")")});
}

void LocalAdsService::hideNativeAd(int placement) {
  std::erase_if(natives_, [placement](const Placeholder& p) { return p.placement == placement; });
}

// The answer is the same for each placement, since they share the one full-screen slot.
bool LocalAdsService::isRewardedVideoAvailable(int placement) const { return initialised_ && !fullScreen_; }

void LocalAdsService::showRewardedVideo(int placement) {
  if (!ready("rewarded video", placement)) return;
  if (fullScreen_) {
    Log::info(str("Ads: rewarded video of placement ", placement, " while another ad shows; not shown"));
    return;
  }
  fullScreen_.emplace(Placeholder{Kind::RewardedVideo, placement, 0, {}, str("Rewarded video (placement ", placement, ")"),
                         kRewardedVideoSeconds, secondsToTicks(kRewardedVideoSeconds)});
}

void LocalAdsService::loadRewardedVideo(int placement) {
  Log::info(str("Ads: rewarded video of placement ", placement, " requested; the local service always has one"));
}

void LocalAdsService::update(double unscaledSeconds) {
  // A native ad whose slot is gone has nowhere to be drawn.
  std::erase_if(natives_, [](const Placeholder& p) { return !p.slot.alive(); });
  // An interstitial has no countdown and stays until close().
  if (!fullScreen_ || fullScreen_->kind != Kind::RewardedVideo) return;
  // Written as a negation so that NaN is rejected together with zero and negative times.
  if (!(unscaledSeconds > 0) || !std::isfinite(unscaledSeconds)) return;
  Placeholder& video = *fullScreen_;
  video.ticksLeft = std::max<Ticks>(0, video.ticksLeft - secondsToTicks(unscaledSeconds));
  // Derived from the tick count, which is the value that decides the end.
  video.secondsLeft = ticksToSeconds(video.ticksLeft);
  if (video.ticksLeft > 0) return;
  const int placement = video.placement;
  fullScreen_.reset();  // before the event: a listener may ask for the next video
  raiseRewardedVideoEnded(placement, true);
}

void LocalAdsService::close() {
  if (!fullScreen_) return;
  // A copy, because the slot is emptied before the event and the kind and placement are still
  // needed.
  const Placeholder closed = *fullScreen_;
  fullScreen_.reset();
  if (closed.kind == Kind::RewardedVideo) raiseRewardedVideoEnded(closed.placement, false);
}

}  // namespace zestoria
