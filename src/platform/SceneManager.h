#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zestoria {

class Engine;

// Progress of a background scene load: 0 to 0.9 while loading; it holds at 0.9 until activation is
// allowed, then the scene replaces the active one at the end of that frame and progress is 1.
struct SceneLoad {
  std::string sceneName;
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
};

// Scenes are named builders. Loading one destroys the active scene's objects (not those kept across
// loads), then runs the builder with awake() held until every object is made.
class SceneManager {
 public:
  using Builder = std::function<void(Engine&)>;
  explicit SceneManager(Engine& engine) : engine_(engine) {}

  static SceneManager& current();

  void registerScene(const std::string& name, Builder builder);
  bool hasScene(const std::string& name) const { return builders_.count(name) != 0; }
  // Replaces the active scene at the end of this frame.
  void loadScene(const std::string& name);
  // Loads over a few frames; see SceneLoad.
  std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);
  void reloadActiveScene();
  const std::string& activeSceneName() const { return active_; }

  // Called by the engine at the end of every frame; true when a scene was built in it.
  bool endOfFrame();

  // Progress gained per frame by a background load (three frames reach 0.9).
  static constexpr float kProgressPerFrame = 0.3f;

 private:
  void activate(const std::string& name);

  Engine& engine_;
  std::map<std::string, Builder> builders_;
  std::string active_;
  std::string pendingNow_;
  std::shared_ptr<SceneLoad> pendingAsync_;
};

}  // namespace zestoria
