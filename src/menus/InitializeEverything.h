#pragma once
#include "platform/Component.h"

namespace zestoria {

// The first scene's one component: the map track starts, then "Main Menu" loads by name at once.
class InitializeEverything final : public Component {
  Z_COMPONENT(InitializeEverything)

 public:
  void start() override;
  void loadScene();
};

}  // namespace zestoria
