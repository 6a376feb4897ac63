#pragma once

namespace zestoria {

class Consent;
class GameObject;

// The privacy-consent panel of the "Main Menu" scene: a backdrop over the whole canvas (so nothing
// under it takes taps) with the dialog, its heading, the policy text and the accept, decline and
// privacy buttons, which stay hidden until the screen shows them. `mapController` is the object
// that carries the map controller an answer enables, `loading` the overlay an answer shows. Returns
// the panel's Consent component; its object is named "ConsentDialogue".
Consent* buildConsentPanel(GameObject* parent, GameObject* mapController, GameObject* loading);

}  // namespace zestoria
