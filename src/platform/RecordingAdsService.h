#pragma once
#include <string>
#include <vector>

#include "platform/AdsService.h"

namespace zestoria {

// Test backend: keeps every request in order and answers rewarded-video availability from a script.
//   calls: "initialise consent=1", "interstitial 2", "showBanner 0 9", "hideBanner 1",
//          "showNative 9 <slot name>", "hideNative 9", "rewardedAvailable? 11", "showRewarded 11",
//          "loadRewarded 11"
// A shown rewarded video ends only when the test says so with endRewardedVideo().
class RecordingAdsService final : public AdsService {
 public:
  void initialise(bool consent) override;
  void showInterstitial(int placement) override;
  void showBanner(int view, int placement) override;
  void hideBanner(int view) override;
  void showNativeAd(int placement, GameObject* slot) override;
  void hideNativeAd(int placement) override;
  bool isRewardedVideoAvailable(int placement) const override;
  void showRewardedVideo(int placement) override;
  void loadRewardedVideo(int placement) override;

  // Raises the end event of a rewarded video as the service would.
  void endRewardedVideo(int placement, bool watchedToEnd) { raiseRewardedVideoEnded(placement, watchedToEnd); }

  bool rewardedVideoAvailable = true;  // the scripted answer
  mutable std::vector<std::string> calls;
};

}  // namespace zestoria
