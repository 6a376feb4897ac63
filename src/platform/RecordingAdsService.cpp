/*
 * Turns each ad request into one line of text in a single list, so a test can compare the order
 * across all kinds of request. Showing a rewarded video only records it; its end event is raised
 * separately.
 */
#include "platform/RecordingAdsService.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace zestoria {

void RecordingAdsService::initialise(bool consent) { calls.push_back(str("initialise consent=", consent ? 1 : 0)); }
void RecordingAdsService::showInterstitial(int placement) { calls.push_back(str("interstitial ", placement)); }
void RecordingAdsService::showBanner(int view, int placement) { calls.push_back(str("showBanner ", view, " ", placement)); }
void RecordingAdsService::hideBanner(int view) { calls.push_back(str("hideBanner ", view)); }
void RecordingAdsService::showNativeAd(int placement, GameObject* slot) {
  // Only the name is kept, so the record does not depend on how long the slot lives. A null slot
  // is written as (none).
  calls.push_back(str("showNative ", placement, " ", slot ? slot->name() : std::string("(none)")));
}
void RecordingAdsService::hideNativeAd(int placement) { calls.push_back(str("hideNative ", placement)); }
bool RecordingAdsService::isRewardedVideoAvailable(int placement) const {
  // Queries are recorded too, which is why calls is mutable.
  calls.push_back(str("rewardedAvailable? ", placement));
  return rewardedVideoAvailable;
}
void RecordingAdsService::showRewardedVideo(int placement) { calls.push_back(str("showRewarded ", placement)); }
void RecordingAdsService::loadRewardedVideo(int placement) { calls.push_back(str("loadRewarded ", placement)); }

}  // namespace zestoria
