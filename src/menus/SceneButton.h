#pragma once
#include <string>

#include "platform/Component.h"

namespace zestoria {

// A button's handler that leaves for another scene.
class SceneButton final : public Component {
  Z_COMPONENT(SceneButton)
 public:
  // Loads the named scene at once (it replaces this one at the end of the frame).
  void LoadScene(const std::string& sceneName);
};

}  // namespace zestoria
