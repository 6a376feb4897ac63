#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class GameObject;
class Text;

// The privacy-consent screen of the "Main Menu" scene. It stores the player's answer
// ("ConsentValue": 0 or missing not answered, 1 declined, 2 accepted), which the analytics gate
// reads before every event, and starts the ad service (with or without consent), then the remote
// values and the daily bonus.
//
// Either answer lets the game go on: declining starts the ad service without consent and opens the
// map as accepting does, while analytics stays silent. A declined answer is asked again at the first
// menu start of the next run.
class Consent final : public Component {
  Z_COMPONENT(Consent)

 public:
  static inline const std::string kConsentKey = "ConsentValue";
  static constexpr int32_t kDeclined = 1;
  static constexpr int32_t kAccepted = 2;
  static inline const std::string kBuiltInPolicyText =
      "To make this game more fun to you we track how to play it. For example we track when you complete or Fail a "
      "specific level /tWe also want to show you some personalized Advertisements but we need yout consent for it. "
      "Please make a choice.";

  // True at program start and again on quit; cleared when the screen first shows its buttons in a run.
  static inline bool firstRunOnly = true;

  std::string privacyLink;      // the policy page (setting "privacyUrl")
  std::string privacyTextLink;  // a plain-text copy of it (setting "privacyTextUrl")
  std::string PolicyText = kBuiltInPolicyText;
  Ref<Text> mText, Heading;
  Ref<GameObject> AcceptButton, DeclineButton, PrivacyPolicyButton;
  Ref<GameObject> lvlMgr;   // carries the map controller
  Ref<GameObject> loading;  // the loading overlay

  void start() override;
  void onApplicationQuit() override;

  void enableAllButtons();
  void ConsentAccepted();
  void ConsentDeclined();
  void PrivacyPolicy();

  static int32_t getConsentValue();
  static void setContentValue(int32_t status);

  // Starts the ad service (with consent for 2, without for 1, not at all otherwise), then the
  // remote values (once per run) and the daily bonus.
  void InitEveryThingAfterConsent(int32_t ConsentValue);
  void initializeThirdParties();

  // Fetches the plain-text policy and shows it, or the built-in text when the fetch fails or the
  // answer looks like a web page; then shows the buttons. Nothing starts it: the label keeps the
  // text the scene gives it.
  Routine GetTextFromWWW();

  // Whether a fetched policy may be shown as it is.
  static bool isPlainPolicyText(const std::string& text);

 private:
  void answer(int32_t value);
};

}  // namespace zestoria
