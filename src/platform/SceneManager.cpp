/*
 * Turns scene requests into at most one scene build per frame. The load calls only record a name
 * or a handle, and endOfFrame acts on it, serving an immediate request before a background one.
 */
#include "platform/SceneManager.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace zestoria {

SceneManager& SceneManager::current() { return Engine::current().scenes(); }

void SceneManager::registerScene(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

void SceneManager::loadScene(const std::string& name) {
  if (!hasScene(name)) {
    Log::error(str("Scenes: no scene named '", name, "'."));
    return;
  }
  pendingNow_ = name;
}

std::shared_ptr<SceneLoad> SceneManager::loadSceneAsync(const std::string& name) {
  auto load = std::make_shared<SceneLoad>();
  load->sceneName = name;
  if (!hasScene(name)) {
    Log::error(str("Scenes: no scene named '", name, "'."));
    return load;  // never progresses, never activates
  }
  // Replaces any earlier background load, whose handle then stops advancing.
  pendingAsync_ = load;
  return load;
}

void SceneManager::reloadActiveScene() {
  if (!active_.empty()) loadScene(active_);
}

bool SceneManager::endOfFrame() {
  if (!pendingNow_.empty()) {
    std::string name;
    // Emptied before the build, so a loadScene made by the builder survives for the next frame.
    name.swap(pendingNow_);
    activate(name);
    return true;
  }
  if (!pendingAsync_) return false;
  auto load = pendingAsync_;
  // Steps 0.3, 0.6, 0.9; activation comes on the fourth call at the earliest.
  if (load->progress < 0.9f) {
    load->progress = std::min(0.9f, load->progress + kProgressPerFrame);
    return false;
  }
  if (!load->allowSceneActivation) return false;
  pendingAsync_.reset();
  activate(load->sceneName);
  load->progress = 1.0f;
  load->isDone = true;
  return true;
}

void SceneManager::activate(const std::string& name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) return;
  // The old objects must be destroyed under their own id, before it moves on.
  engine_.destroySceneRoots(engine_.activeSceneId());
  engine_.flushPending();
  engine_.setActiveSceneId(engine_.activeSceneId() + 1);
  active_ = name;
  Builder builder = it->second;  // a builder may register scenes
  Engine::BuildScope scope(engine_);
  builder(engine_);
}

}  // namespace zestoria
