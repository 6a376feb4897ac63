#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class AdsService;
class GameObject;

// Talks to the ad mediation service for interstitials, banners and native ads, by placement number.
// The game does not look at the outcome of these requests; the service's events only write debug
// lines ("Sample: ... called").
//
// Every copy makes itself Instance when it wakes (the one made last wins).
class NuAdsManager final : public Component {
  Z_COMPONENT(NuAdsManager)

 public:
  static inline Ref<NuAdsManager> Instance;
  // Set when a level starts; the map and the menu show their native ad only from then on. Kept for
  // the whole run, whichever copy is Instance.
  static inline bool isFirstPlayDone = false;

  void awake() override;
  void onDestroy() override;

  // Only AdsUtility::showAd calls this, after the throttle allowed it.
  void ShowIntertititalAds(int index);
  // Hides both banner views, then shows a banner of placement index in the first.
  void ShowBanner(int index);
  // Hides the first banner view, then the second.
  void HideBanner();
  void ShowNativeAds(GameObject* nativeObject, int index);
  void HideNativeAds(int index);

 private:
  AdsService* subscribedTo_ = nullptr;  // compared, never called once the backend changed
  int rewardedListener_ = 0;
};

}  // namespace zestoria
