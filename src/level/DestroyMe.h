#pragma once
#include "platform/Component.h"

namespace zestoria {

// Removes its effect object five seconds of game time after it starts.
class DestroyMe final : public Component {
  Z_COMPONENT(DestroyMe)

 public:
  static constexpr float kLifeSeconds = 5.0f;

  DestroyMe();
  void start() override;
  void DestroyPrefab();
};

}  // namespace zestoria
