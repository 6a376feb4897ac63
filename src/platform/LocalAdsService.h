#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/AdsService.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Time.h"

namespace zestoria {

// The desktop's ads: never a network connection. It keeps what would be on screen as labelled
// placeholders that the window draws: at most one full-screen ad (an interstitial or a rewarded
// video), one banner per banner view, one native ad per placement inside its slot object.
// A rewarded video counts down kRewardedVideoSeconds of real time, advanced by update(), and then
// ends as watched; close() before that ends it as not watched. A video is always ready once the
// service is initialised, except while a full-screen ad is showing.
class LocalAdsService final : public AdsService {
 public:
  static constexpr double kRewardedVideoSeconds = 3.0;

  enum class Kind { Interstitial, Banner, Native, RewardedVideo };
  struct Placeholder {
    Kind kind = Kind::Interstitial;
    int placement = 0;
    int view = 0;               // banners only
    Ref<GameObject> slot;       // native ads only
    std::string label;          // "Advertisement (placement 2)"
    double secondsLeft = 0;     // rewarded videos only: the countdown shown
    Ticks ticksLeft = 0;        // the same, exact: frame steps add up without rounding
  };

  void initialise(bool consent) override;
  void showInterstitial(int placement) override;
  void showBanner(int view, int placement) override;
  void hideBanner(int view) override;
  void showNativeAd(int placement, GameObject* slot) override;
  void hideNativeAd(int placement) override;
  bool isRewardedVideoAvailable(int placement) const override;
  void showRewardedVideo(int placement) override;
  void loadRewardedVideo(int placement) override;

  // Called by the front end every frame with the real (unscaled) frame time.
  void update(double unscaledSeconds);
  // The player closes the full-screen ad.
  void close();

  bool initialised() const { return initialised_; }
  bool consent() const { return consent_; }
  const Placeholder* fullScreen() const { return fullScreen_ ? &*fullScreen_ : nullptr; }
  const std::vector<Placeholder>& banners() const { return banners_; }
  const std::vector<Placeholder>& nativeAds() const { return natives_; }

 private:
  bool ready(const char* what, int placement) const;

  bool initialised_ = false;
  bool consent_ = false;
  std::optional<Placeholder> fullScreen_;
  std::vector<Placeholder> banners_;
  std::vector<Placeholder> natives_;
};

}  // namespace zestoria
