#include "menus/SceneButton.h"

#include "platform/Log.h"
#include "platform/SceneManager.h"

namespace zestoria {

void SceneButton::LoadScene(const std::string& sceneName) {
  SceneManager& scenes = SceneManager::current();
  if (!scenes.hasScene(sceneName)) {
    Log::error("SceneButton: there is no scene named '" + sceneName + "'; the button stays here.");
    return;
  }
  scenes.loadScene(sceneName);
}

}  // namespace zestoria
