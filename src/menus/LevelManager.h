#pragma once
#include "platform/Component.h"

namespace zestoria {

// The map controller of the "Main Menu" scene. For now only the component itself: on a first run it
// waits disabled until the consent screen's answer enables it.
class LevelManager final : public Component {
  Z_COMPONENT(LevelManager)
};

}  // namespace zestoria
