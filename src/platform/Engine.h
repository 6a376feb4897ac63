#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/RoutineScheduler.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/Tween.h"

namespace zestoria {

// One running game: the scene tree, the clock, routines, delayed calls, tweens and the saves.
// One engine is current at a time; game code reaches it through the static facades (Time, Prefs,
// Tweens). Nothing in it reads the wall clock: tick() is given the frame's step.
//
// A frame, in order (see docs/engine.md):
//   1. the clock advances by dt (scaled by the time scale); work posted from other threads runs
//   2. start() of components that have not started
//   3. queued taps are delivered
//   4. start() of components made by the taps, then update() in creation order
//   5. tweens advance; their completion callbacks run
//   6. routines whose wait is over resume, in start order
//   7. delayed calls that are due run
//   8. delayed destructions that are due are requested, then everything destroyed this frame goes
//   9. end-of-frame tasks, then scene loads
//  10. the saves of this frame are committed (and the saves' log folded in after a scene load or
//      when the time scale has just become 0)
class Engine {
 public:
  explicit Engine(std::unique_ptr<PrefsBackend> prefs = nullptr);
  // Frees every object without calling their hooks (quit() is the orderly end) and commits the saves.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static bool hasCurrent();

  void tick(double dtSeconds);
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }

  // ---- objects ----
  GameObject* createObject(const std::string& name, GameObject* parent = nullptr);
  // Deep copy of original's tree with its components' current field values. References inside the
  // tree point into the copy; running routines, delayed calls and tweens are not copied.
  GameObject* instantiate(GameObject* original, GameObject* parent = nullptr);
  GameObject* instantiate(GameObject* original, GameObject* parent, Vec3 worldPosition);
  void destroy(GameObject* object);
  void destroy(GameObject* object, float delaySeconds);
  void destroy(Component* component);

  // While a scope is open, awake() and onEnable() of new components wait until it closes, so a
  // builder can wire references first (as a scene is loaded: all objects made, then woken in order).
  class BuildScope {
   public:
    explicit BuildScope(Engine& engine);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Engine& engine_;
  };

  const std::vector<GameObject*>& roots() const { return roots_; }
  // First object of that name that is active in the loaded scenes, depth first from the roots.
  GameObject* findObject(const std::string& name) const;
  // First component of type T (or derived) on an object active in the loaded scenes.
  template <typename T>
  T* findObjectOfType() const {
    for (GameObject* r : roots_)
      if (!r->isDestroying())
        if (T* t = r->getComponentInChildren<T>(false)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> findObjectsOfType() const {
    std::vector<T*> out;
    for (GameObject* r : roots_) r->getComponentsInChildren<T>(out, false);
    return out;
  }
  size_t objectCount() const { return objects_.size(); }

  // ---- scenes (the scene manager builds on these) ----
  static constexpr int kPersistentScene = 0;  // objects kept across scene loads
  int activeSceneId() const { return activeScene_; }
  void setActiveSceneId(int id) { activeScene_ = id; }
  void dontDestroyOnLoad(GameObject* object);
  void destroySceneRoots(int sceneId);
  void addEndOfFrameTask(std::function<void()> task) { endOfFrame_.push_back(std::move(task)); }
  SceneManager& scenes() { return *scenes_; }
  // Removes what was destroyed so far now instead of at the end of the frame (scene changes).
  void flushPending() { flushDestroyed(); }

  // ---- taps ----
  // Queues a tap on the object; it is delivered at the start of the next frame to the object's
  // components, or to its nearest ancestor that handles taps.
  void tap(GameObject* object);
  // Queues a tap at a canvas point; the hit tester picks the object (the UI layer installs one).
  void tapAt(Vec2 canvasPoint);
  // The topmost active tap target under a canvas point: the last drawn enabled Image (or Text) with
  // its tap flag set whose rectangle holds the point. Drawing order is roots in order, then children
  // in sibling order.
  GameObject* hitTest(Vec2 canvasPoint) const;
  void deliverTap(GameObject* object);  // at once, outside the frame order

  // ---- application ----
  // Pausing (and quit) also fold the saves' log into the file; see PrefsBackend::checkpoint.
  void setApplicationPaused(bool paused);
  void quit();
  bool quitRequested() const { return quitRequested_; }

  PrefsStore& prefs() { return prefs_; }
  TweenManager& tweens() { return tweens_; }
  RoutineScheduler& routines() { return routines_; }
  DelayedCalls& delayedCalls() { return delayedCalls_; }

 private:
  friend class GameObject;
  friend class Component;
  void registerComponent(Component* c);
  void activateComponent(Component* c);
  void deactivateComponent(Component* c);
  void queueStart(Component* c);
  void runStarts();
  void runUpdates();
  void flushDestroyed();
  void destroyTree(GameObject* object, std::vector<GameObject*>& doomed);
  void markDestroying(GameObject* object);
  void hierarchyActivationChanged(GameObject* object, bool nowActive);
  void removeRoot(GameObject* object);
  void addRoot(GameObject* object);
  GameObject* cloneTree(GameObject* original, GameObject* parent, CloneScope& scope,
                        std::vector<std::pair<Component*, const Component*>>& made);
  template <typename F>
  void forEachComponent(F&& f);

  Clock clock_;
  PrefsStore prefs_;
  TweenManager tweens_;
  RoutineScheduler routines_;
  DelayedCalls delayedCalls_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Component*> components_;  // creation order; null where destroyed
  std::vector<Component*> startQueue_;
  std::vector<Handle> destroyQueue_;
  struct TimedDestroy {
    Handle object;
    Ticks due;
  };
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<Handle> pendingAwake_;
  std::vector<Handle> taps_;
  std::vector<Vec2> tapPoints_;
  std::vector<std::function<void()>> endOfFrame_;
  int buildDepth_ = 0;
  int activeScene_ = 1;
  uint64_t nextCreationOrder_ = 1;
  bool quitRequested_ = false;
  bool clockWasStopped_ = false;
  bool tearingDown_ = false;
  Engine* previous_ = nullptr;
};

}  // namespace zestoria
