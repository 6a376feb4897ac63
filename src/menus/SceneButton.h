#pragma once
#include <string>

#include "platform/Component.h"

namespace zestoria {

// Loads a registered scene by name at once (it replaces the current one at the end of the frame);
// an unknown name is logged with `who` and nothing is loaded.
bool loadSceneNamed(const std::string& sceneName, const std::string& who);

// A button's handler that leaves for another scene.
class SceneButton final : public Component {
  Z_COMPONENT(SceneButton)
 public:
  // Loads the named scene at once (it replaces this one at the end of the frame).
  void LoadScene(const std::string& sceneName);
};

}  // namespace zestoria
