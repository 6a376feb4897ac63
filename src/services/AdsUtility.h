#pragma once
#include <string>

namespace zestoria {

// The ad requests of the game's screens: interstitials behind the one throttle, the exit ad, and
// the store rating page and the feedback mail. Addresses come from the application's settings.
class AdsUtility final {
 public:
  AdsUtility() = delete;

  // The rewarded-video placement of every reward button.
  static constexpr int kRewardedPlacement = 11;

  // An interstitial of placement index, only when the ad clock allows one (RemoteValues).
  static void showAd(int index);
  // The one path of every reward button, after it has set its watch-video tag: the video is shown
  // when one is ready, otherwise one is loaded and the player is told to try later. The reward
  // follows only from the ad service's completed event, never from this call.
  static void showRewardedVideo();
  // Banners are shown and hidden through NuAdsManager; this only logs.
  static void hideBigBanner();
  // The platform's exit dialog, then an interstitial of placement 0.
  static void showExitAd();
  // The store page of this application: the "rateUrl" setting followed by the application id.
  static void openRateApp();
  // A mail to supportEmail with the subject "Issues With: <product> Platform: <platform>" and a
  // short body, both escaped with MyEscapeURL. An address that is not a plain e-mail address is
  // refused with a log line.
  static void sendFeedbackEmail(const std::string& supportEmail);
  // Percent-encoding of the UTF-8 bytes of url; a space becomes "%20", never "+".
  static std::string MyEscapeURL(const std::string& url);
  static void log(const std::string& msg);
};

}  // namespace zestoria
