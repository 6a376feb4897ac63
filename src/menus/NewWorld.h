#pragma once
#include <cstdint>

#include "platform/Component.h"

namespace zestoria {

// What a world button of the main menu's world picker opens: the keys it needs and the world it
// shows (an index into ActiveNewWorld::worlds). Scene values only.
class NewWorld final : public Component {
  Z_COMPONENT(NewWorld)

 public:
  int32_t needKeys = 0;
  int32_t worldNumber = 0;
};

}  // namespace zestoria
