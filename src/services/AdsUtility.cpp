/*
 * Turns requests from the game's screens into calls on the ad and application services and on
 * NuAdsManager. Interstitials pass two checks in showAd, a live manager and then the ad delay, and
 * showExitAd goes through the same checks. Rewarded videos bypass both and depend only on whether
 * the service has one ready. The rating page and the feedback mail are opened as addresses put
 * together here.
 */
#include "services/AdsUtility.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Services.h"
#include "services/NuAdsManager.h"
#include "services/RemoteValues.h"

namespace zestoria {
namespace {
constexpr int kExitAdPlacement = 0;
const std::string kRateUrlSetting = "rateUrl";
const std::string kFeedbackBody = "Please Type Your Feedback Below";

bool isUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

// One '@' between a non-empty local part and domain, of the characters addresses use. Anything
// else could add headers or recipients to the mail ("?", "&", ",") and is refused.
bool isPlainEmailAddress(const std::string& address) {
  // With "a@b" the sign is at 1, and 2 is below the size of 3, so it passes; "a@" fails because 2
  // equals its size.
  const size_t at = address.find('@');
  if (at == std::string::npos || at == 0 || at + 1 >= address.size() || address.find('@', at + 1) != std::string::npos)
    return false;
  return std::all_of(address.begin(), address.end(), [](unsigned char c) {
    return isUnreserved(c) || c == '@' || c == '+';
  });
}
}  // namespace

void AdsUtility::showAd(int index) {
  // Without the ad wrapper nothing can be shown: the request must not use up the ad clock.
  if (!NuAdsManager::Instance.alive()) {
    Log::error(str("AdsUtility: no NuAdsManager in the scene; interstitial ", index, " not requested."));
    return;
  }
  // A request that comes too early is dropped: nothing here queues or repeats it.
  if (!RemoteValues::Instance().isDealayCompleteForAds()) return;
  NuAdsManager::Instance->ShowIntertititalAds(index);
  log("Showing Normal Ad from Mediation.");
}

void AdsUtility::hideBigBanner() { log("Hiding Banner in Utils."); }

void AdsUtility::showExitAd() {
  Services::application().showExitDialog();
  showAd(kExitAdPlacement);
}

void AdsUtility::openRateApp() {
  ApplicationServices& app = Services::application();
  const std::string storePage = app.setting(kRateUrlSetting);
  if (storePage.empty()) {
    Log::error("AdsUtility: no store page address in the settings; the rating page is not opened.");
    return;
  }
  // The two parts are joined as they are, so the setting must already end with whatever separates
  // it from the id.
  app.openAddress(storePage + app.identifier());
}

void AdsUtility::sendFeedbackEmail(const std::string& supportEmail) {
  // The address goes into the mailto link unescaped, unlike the subject and body, so this check
  // has to come first.
  if (!isPlainEmailAddress(supportEmail)) {
    Log::error("AdsUtility: '" + supportEmail + "' is not a plain e-mail address; no feedback mail opened.");
    return;
  }
  ApplicationServices& app = Services::application();
  const std::string subject = "Issues With: " + app.productName() + " Platform: " + app.platformName();
  app.openAddress("mailto:" + supportEmail + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(kFeedbackBody));
}

std::string AdsUtility::MyEscapeURL(const std::string& url) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(url.size() * 3);
  for (unsigned char c : url) {
    if (isUnreserved(c)) {
      escaped += static_cast<char>(c);
    } else {
      // A byte outside the unreserved set becomes its two hex digits, high half first: a space is
      // 0x20 and gives "%20". The unsigned char keeps both indexes within 0 to 15 even for bytes
      // above 127.
      escaped += '%';
      escaped += kHex[c >> 4];
      escaped += kHex[c & 0x0F];
    }
  }
  return escaped;
}

void AdsUtility::showRewardedVideo() {
  log("Rewarded Button Clicked... showRewardedVideo");
  AdsService& ads = Services::ads();
  if (ads.isRewardedVideoAvailable(kRewardedPlacement)) {
    ads.showRewardedVideo(kRewardedPlacement);
    log("Rewarded Button Clicked... IsRewardedVideoAvailable 4");
  } else {
    // This only asks for a load; the video is not shown by this call, so the player has to tap
    // again.
    ads.loadRewardedVideo(kRewardedPlacement);
    log("Rewarded Button Clicked... NotRewardedVideoAvailable 4");
    Services::application().showToast("No Video is Availble, Please Try Later.");
  }
}

void AdsUtility::log(const std::string& msg) { Log::info(msg); }

}  // namespace zestoria
