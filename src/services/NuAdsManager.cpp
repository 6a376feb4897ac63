#include "services/NuAdsManager.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace zestoria {

void NuAdsManager::awake() {
  Instance = this;
  // The listener holds a Ref, so a manager freed without its hooks (the engine torn down) is
  // simply not there any more when an event comes.
  auto onRewardedVideoEnded = [self = Ref<NuAdsManager>(this)](int, bool watchedToEnd) {
    if (!self.alive()) return;
    if (watchedToEnd) Log::info("Sample: onRewardedVideoAdCompleted called");
    Log::info("Sample: onRewardedVideoAdClosed called");
  };
  subscribedTo_ = &Services::ads();
  rewardedListener_ = subscribedTo_->addRewardedVideoListener(onRewardedVideoEnded);
}

void NuAdsManager::onDestroy() {
  // Listener numbers are per service: after a change of backend ours is gone with the old one.
  if (subscribedTo_ == &Services::ads()) subscribedTo_->removeRewardedVideoListener(rewardedListener_);
  subscribedTo_ = nullptr;
}

void NuAdsManager::ShowIntertititalAds(int index) {
  Services::ads().showInterstitial(index);
}

void NuAdsManager::ShowBanner(int index) {
  HideBanner();
  Services::ads().showBanner(AdsService::kNormalBannerView, index);
}

void NuAdsManager::HideBanner() {
  Services::ads().hideBanner(AdsService::kNormalBannerView);
  Services::ads().hideBanner(AdsService::kBigBannerView);
}

void NuAdsManager::ShowNativeAds(GameObject* nativeObject, int index) {
  if (!nativeObject) {
    Log::error(str("NuAdsManager: no panel for native ad ", index, "; not shown."));
    return;
  }
  Services::ads().showNativeAd(index, nativeObject);
}

void NuAdsManager::HideNativeAds(int index) { Services::ads().hideNativeAd(index); }

}  // namespace zestoria
