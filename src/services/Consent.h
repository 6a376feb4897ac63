#pragma once
#include "platform/Component.h"

namespace zestoria {

// The privacy-consent screen. First version: the run flag the language manager reads; the screen
// itself comes with its own issue.
class Consent final : public Component {
  Z_COMPONENT(Consent)

 public:
  // True when the app starts (and again when it quits); cleared when the screen shows its buttons.
  static inline bool firstRunOnly = true;
};

}  // namespace zestoria
