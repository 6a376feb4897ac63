#pragma once
#include "platform/Math.h"

namespace zestoria {

class Consent;
class GameObject;

// Where the panel's parts sit on the design canvas (the panel is centred).
struct ConsentLayout {
  static constexpr Vec2 kPanelSize{1200, 760};
  static constexpr Vec3 kTextPosition{0, 40, 0};
  static constexpr Vec2 kTextSize{1080, 380};
  // Accept, Decline and Privacy Policy in a row, one spacing apart.
  static constexpr Vec2 kButtonSize{360, 100};
  static constexpr float kButtonSpacing = 400;
  static constexpr float kButtonsY = -280;
  // Small enough that the longest caption ("Privacy Policy") keeps clear of the rounded ends.
  static constexpr int kCaptionSize = 34;
};

// The privacy-consent panel of the "Main Menu" scene: a backdrop over the whole canvas (so nothing
// under it takes taps) with the dialog, its heading, the policy text and the accept, decline and
// privacy buttons, which stay hidden until the screen shows them. `mapController` is the object
// that carries the map controller an answer enables, `loading` the overlay an answer shows. Returns
// the panel's Consent component; its object is named "ConsentDialogue".
Consent* buildConsentPanel(GameObject* parent, GameObject* mapController, GameObject* loading);

}  // namespace zestoria
