/*
 * Checks that a scene is registered before asking the scene manager for it, so a wrong name leaves
 * the current scene in place and the caller gets false.
 */
#include "menus/SceneButton.h"

#include "platform/Log.h"
#include "platform/SceneManager.h"

namespace zestoria {

bool loadSceneNamed(const std::string& sceneName, const std::string& who) {
  SceneManager& scenes = SceneManager::current();
  if (!scenes.hasScene(sceneName)) {
    Log::error(who + ": there is no scene named '" + sceneName + "'; the button stays here.");
    return false;
  }
  scenes.loadScene(sceneName);
  return true;
}

void SceneButton::LoadScene(const std::string& sceneName) { loadSceneNamed(sceneName, "SceneButton"); }

}  // namespace zestoria
