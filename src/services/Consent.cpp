/*
 * Carries the consent screen from its start to the launch of the services. A stored acceptance
 * goes straight from start to InitEveryThingAfterConsent; otherwise a button's handler stores the
 * choice and passes it to answer, which also enables the map. GetTextFromWWW is a separate
 * coroutine that replaces the policy text and ends by enabling the same buttons.
 */
#include "services/Consent.h"

#include <memory>

#include "menus/LevelManager.h"
#include "menus/LocalizationManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "rewards/NuDailyBonus.h"
#include "services/CustomAnalytics.h"
#include "services/RemoteValues.h"

namespace zestoria {
namespace {
const char* const kHeading = "Consent Required!";
// A fetched policy that holds any of these is a web page (an error page, a portal), not the text.
const char* const kPageMarkers[] = {"head", "div", "element", "script"};

void setActive(const Ref<GameObject>& object, bool active) {
  if (object) object->setActive(active);
}
}  // namespace

void Consent::start() {
  if (Heading) Heading->setText(LocalizationManager::textFor(kHeading));
  const int32_t stored = getConsentValue();
  // A stored decline enables the buttons at every start, while an unanswered 0 does so only as
  // long as firstRunOnly is still set.
  if (firstRunOnly || stored == kDeclined) {
    firstRunOnly = false;
    enableAllButtons();
  }
  // This path does not go through answer, so it leaves the map controller and the loading overlay
  // untouched.
  if (stored == kAccepted) {
    gameObject()->setActive(false);
    InitEveryThingAfterConsent(kAccepted);
  }
}

void Consent::onApplicationQuit() { firstRunOnly = true; }

void Consent::enableAllButtons() {
  setActive(AcceptButton, true);
  // Declining must be possible: the game is playable without tracking.
  setActive(DeclineButton, true);
  setActive(PrivacyPolicyButton, true);
}

void Consent::ConsentAccepted() {
  // The answer is stored before the event is logged because the analytics gate reads the stored
  // value; the other way round, this event would be judged by the old answer.
  setContentValue(kAccepted);
  CustomAnalytics::logDesignEvent("GDPR");
  answer(kAccepted);
}

void Consent::ConsentDeclined() {
  setContentValue(kDeclined);
  answer(kDeclined);
}

// Either answer closes the screen, starts the services and opens the map, so the first run goes on
// to level 1.
void Consent::answer(int32_t value) {
  gameObject()->setActive(false);
  InitEveryThingAfterConsent(value);
  LevelManager* map = lvlMgr ? lvlMgr->getComponent<LevelManager>() : nullptr;
  if (map)
    map->setEnabled(true);
  else
    Log::error("Consent: no map controller to enable; the map stays as it is.");
  setActive(loading, true);
}

void Consent::PrivacyPolicy() {
  if (privacyLink.empty()) {
    Log::error("Consent: no privacy policy address; nothing is opened.");
    return;
  }
  Services::application().openAddress(privacyLink);
}

int32_t Consent::getConsentValue() { return Prefs::getInt(kConsentKey, 0); }

void Consent::setContentValue(int32_t status) { Prefs::setInt(kConsentKey, status); }

void Consent::InitEveryThingAfterConsent(int32_t ConsentValue) {
  // Any other value, such as 0, skips only the ad service; the remote values and the bonus are
  // still started below.
  if (ConsentValue == kAccepted || ConsentValue == kDeclined) {
    const bool consent = ConsentValue == kAccepted;
    Log::info(str("Consent: starting the ad service ", consent ? "with" : "without", " consent."));
    Services::ads().initialise(consent);
  }
  initializeThirdParties();
}

void Consent::initializeThirdParties() {
  RemoteValues::Instance().iniliaze();
  if (NuDailyBonus* bonus = NuDailyBonus::spinWheel.get())
    bonus->initializeSpin();
  else
    Log::warning("Consent: no daily bonus in the scene; it is not offered.");
}

bool Consent::isPlainPolicyText(const std::string& text) {
  // The match is a case-sensitive substring search, so ordinary words count too: "individual"
  // contains "div" and leads to the built-in text.
  for (const char* marker : kPageMarkers)
    if (text.find(marker) != std::string::npos) return false;
  return true;
}

Routine Consent::GetTextFromWWW() {
  // The answer may come after this screen is gone; it lands in the shared slot either way.
  auto answer = std::make_shared<std::optional<std::optional<std::string>>>();
  // The outer optional says that the fetch has ended, the inner one whether it brought text. A
  // failed fetch fills the outer with an empty inner, which ends the wait below.
  Services::application().fetchText(privacyTextLink, [answer](std::optional<std::string> text) { *answer = std::move(text); });
  while (!answer->has_value()) co_await nextFrame();
  const std::optional<std::string>& fetched = **answer;
  std::string shown = kBuiltInPolicyText;
  if (!fetched) {
    Log::warning("Consent: the policy text could not be fetched; showing the built-in text.");
  } else if (!isPlainPolicyText(*fetched)) {
    Log::warning("Consent: the fetched policy looks like a web page; showing the built-in text.");
  } else {
    PolicyText = *fetched;
    shown = PolicyText;
  }
  if (mText) mText->setText(shown);
  enableAllButtons();
}

}  // namespace zestoria
