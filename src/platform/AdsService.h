#pragma once
#include <functional>
#include <map>

namespace zestoria {

class GameObject;

// The ad mediation service. Every request names a placement number, which the service maps to its
// own ad units. Nothing is shown before initialise(); the outcome of interstitial, banner and native
// requests is the service's own business.
class AdsService {
 public:
  // Banner views: the first for normal banners, the second for the big banner.
  static constexpr int kNormalBannerView = 0;
  static constexpr int kBigBannerView = 1;

  virtual ~AdsService() = default;

  virtual void initialise(bool consent) = 0;

  virtual void showInterstitial(int placement) = 0;

  virtual void showBanner(int view, int placement) = 0;
  virtual void hideBanner(int view) = 0;

  // A native ad drawn inside the slot object's rectangle.
  virtual void showNativeAd(int placement, GameObject* slot) = 0;
  virtual void hideNativeAd(int placement) = 0;

  virtual bool isRewardedVideoAvailable(int placement) const = 0;
  virtual void showRewardedVideo(int placement) = 0;
  virtual void loadRewardedVideo(int placement) = 0;

  // Raised once per rewarded video that ends: watchedToEnd is false for one closed before its end.
  // Listeners run on the main thread, in the order they were added; a listener may add or remove
  // listeners (the change holds from the next event).
  using RewardedVideoListener = std::function<void(int placement, bool watchedToEnd)>;
  int addRewardedVideoListener(RewardedVideoListener listener);
  void removeRewardedVideoListener(int id);  // harmless for an unknown id

 protected:
  void raiseRewardedVideoEnded(int placement, bool watchedToEnd);

 private:
  std::map<int, RewardedVideoListener> listeners_;
  int nextListener_ = 1;
};

}  // namespace zestoria
