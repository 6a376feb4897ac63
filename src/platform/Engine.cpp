/*
 * Runs the game's objects and their components' hooks frame by frame. A new component is
 * registered, awoken once, enabled, queued for start() and only then updated; a BuildScope holds
 * back the first steps until a whole tree is wired. Destruction has two stages: destroy() marks
 * and queues, and flushDestroyed() later runs the closing hooks and frees the memory. Because
 * hooks can create, destroy or switch off objects, passes that call them often work from copied
 * handles and resolve each one just before use.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/MainThreadQueue.h"

namespace zestoria {

bool tapReachedBaseHandler(bool reset);

namespace {
// Returns a reference to the static pointer, so the same call both reads and replaces the current
// engine.
Engine*& currentEngine() {
  static Engine* e = nullptr;
  return e;
}
}  // namespace

Engine::Engine(std::unique_ptr<PrefsBackend> prefs)
    : prefs_(std::move(prefs)), scenes_(std::make_unique<SceneManager>(*this)), previous_(currentEngine()) {
  // Engines nest: each remembers the one it displaced and restores it in its destructor, so they
  // must be destroyed in reverse order of creation.
  currentEngine() = this;
}

Engine::~Engine() {
  // Must be set before the flush, since destroyTree reads it to skip onDisable and onDestroy.
  // Roots already marked are ignored by destroy() below, but their handles are still queued and go
  // in the same flush.
  tearingDown_ = true;
  std::vector<GameObject*> all = roots_;
  for (GameObject* r : all) destroy(r);
  flushDestroyed();
  prefs_.commit();
  currentEngine() = previous_;
}

Engine& Engine::current() {
  if (!currentEngine()) {
    Log::error("No engine is running.");
    std::abort();
  }
  return *currentEngine();
}

bool Engine::hasCurrent() { return currentEngine() != nullptr; }

// ---- objects -----------------------------------------------------------------------------------

GameObject* Engine::createObject(const std::string& name, GameObject* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(*this, name));
  GameObject* o = owned.get();
  objects_.push_back(std::move(owned));
  // Only a root is given a scene id here. Scene unloading looks at roots alone, and children go
  // with their root.
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(o);
  } else {
    o->sceneId_ = activeScene_;
    roots_.push_back(o);
  }
  return o;
}

void Engine::addRoot(GameObject* o) {
  // An object that becomes a root joins the scene active now, whatever scene it came from.
  o->sceneId_ = activeScene_;
  roots_.push_back(o);
}

void Engine::removeRoot(GameObject* o) { std::erase(roots_, o); }

void Engine::registerComponent(Component* c) {
  c->creationOrder_ = nextCreationOrder_++;
  components_.push_back(c);
  // Inside a BuildScope a handle is kept rather than a pointer, because the component may be gone
  // before the scope closes.
  if (buildDepth_ > 0) pendingAwake_.push_back(c->handle());
  else activateComponent(c);
}

void Engine::activateComponent(Component* c) {
  // Nothing is lost by leaving early: hierarchyActivationChanged calls this again when the object
  // becomes active. Over repeated calls awake() runs once, but onEnable() runs each time.
  if (!c->owner_ || c->isDestroying() || !c->owner_->activeInHierarchy()) return;
  if (!c->awoken_) {
    c->awoken_ = true;
    c->awake();
  }
  // awake() may have destroyed the object (a second singleton) or switched it off.
  if (c->isDestroying() || !c->enabled_ || !c->owner_->activeInHierarchy()) return;
  c->onEnable();
  queueStart(c);
}

void Engine::deactivateComponent(Component* c) {
  if (c->awoken_ && c->enabled_ && !c->isDestroying()) c->onDisable();
  // Routines stop even if the component was disabled and got no onDisable(). Delayed calls are
  // left alone here; flushDestroyed cancels them.
  routines_.stopAllOf(c->handle());
}

void Engine::queueStart(Component* c) {
  // startQueued_ prevents a second entry when a component is switched off and on before its start.
  // runStarts clears it, so one that was disabled at that moment can queue again later.
  if (c->started_ || c->startQueued_) return;
  c->startQueued_ = true;
  startQueue_.push_back(c);
}

void Engine::hierarchyActivationChanged(GameObject* object, bool nowActive) {
  // Children switched off by themselves are not affected: they are inactive either way.
  std::vector<Handle> snapshot;
  for (auto& c : object->components_) snapshot.push_back(c->handle());
  for (Handle h : snapshot) {
    auto* c = static_cast<Component*>(ObjectRegistry::resolve(h));
    if (!c) continue;
    if (nowActive) activateComponent(c);
    else deactivateComponent(c);
  }
  // Copied because the hooks called below may change the child list.
  std::vector<GameObject*> children = object->children_;
  for (GameObject* child : children)
    if (child->activeSelf_) hierarchyActivationChanged(child, nowActive);
}

Engine::BuildScope::BuildScope(Engine& engine) : engine_(engine) { ++engine_.buildDepth_; }

Engine::BuildScope::~BuildScope() {
  // Only the outermost scope wakes anything. The depth is 0 by then, so components created by an
  // awake() activate at once instead of joining the list being walked.
  if (--engine_.buildDepth_ > 0) return;
  std::vector<Handle> pending;
  pending.swap(engine_.pendingAwake_);
  for (Handle h : pending)
    if (auto* c = static_cast<Component*>(ObjectRegistry::resolve(h))) engine_.activateComponent(c);
}

GameObject* Engine::cloneTree(GameObject* original, GameObject* parent, CloneScope& scope,
                              std::vector<std::pair<Component*, const Component*>>& made) {
  GameObject* copy = createObject(original->name_, parent);
  copy->tag_ = original->tag_;
  copy->activeSelf_ = original->activeSelf_;
  copy->transform_.copyValuesFrom(original->transform_);
  scope.map(original->handle(), copy->handle());
  for (auto& c : original->components_) {
    if (c->isDestroying()) continue;
    // Handles are reserved for the component copies before any copy exists, and the null in made
    // is filled in by instantiate. Entries run parent before child, which becomes the order of
    // waking.
    Handle reserved = ObjectRegistry::reserve();
    scope.map(c->handle(), reserved);
    made.emplace_back(nullptr, c.get());
  }
  for (GameObject* child : original->children_)
    if (!child->isDestroying()) cloneTree(child, copy, scope, made);
  return copy;
}

GameObject* Engine::instantiate(GameObject* original, GameObject* parent) {
  if (!original) {
    Log::error("instantiate: no object to copy.");
    return nullptr;
  }
  CloneScope scope;
  std::vector<std::pair<Component*, const Component*>> made;
  GameObject* copy = cloneTree(original, nullptr, scope, made);
  // Components are copied once every handle of the copy is known, so references follow the copy.
  for (auto& [clone, source] : made) {
    std::unique_ptr<Component> c = source->cloneComponent();
    // A class that inherits cloneComponent from its base yields a copy of the base type. That is
    // logged, and the copy is still attached.
    if (typeid(*c) != typeid(*source))
      Log::error(str("instantiate: ", typeid(*source).name(), " lacks its own Z_COMPONENT; its copy is a ",
                     c->typeName()));
    clone = c.get();
    GameObject* owner = static_cast<GameObject*>(ObjectRegistry::resolve(CloneScope::translate(source->owner_->handle())));
    c->owner_ = owner;
    owner->components_.push_back(std::move(c));
  }
  // Parented before waking, so that activateComponent sees the final activeInHierarchy(): a copy
  // placed under an inactive parent does not awake yet.
  if (parent) copy->setParent(parent, false);
  // Wake the copy as one piece, after it is complete, as a loaded object would be.
  {
    BuildScope build(*this);
    for (auto& [clone, source] : made) registerComponent(clone);
  }
  return copy;
}

GameObject* Engine::instantiate(GameObject* original, GameObject* parent, Vec3 worldPosition) {
  GameObject* copy = instantiate(original, parent);
  // Unless a BuildScope is open, awake() and onEnable() have already run by now and saw the copy
  // at its earlier position.
  if (copy) copy->transform().setPosition(worldPosition);
  return copy;
}

void Engine::markDestroying(GameObject* o) {
  // The whole tree is marked at once, so updates, taps and searches pass over it for the rest of
  // the frame while its memory stays valid until the flush.
  o->destroying_ = true;
  for (auto& c : o->components_) c->destroying_ = true;
  for (GameObject* child : o->children_) markDestroying(child);
}

void Engine::destroy(GameObject* object) {
  if (!object || object->isDestroying()) return;
  markDestroying(object);
  destroyQueue_.push_back(object->handle());
}

void Engine::destroy(GameObject* object, float delaySeconds) {
  if (!object) return;
  if (delaySeconds <= 0) return destroy(object);
  // Due in scaled time, so the wait stretches or halts with the time scale. The handle lets the
  // object be destroyed earlier: it then resolves to null, which destroy() ignores.
  timedDestroys_.push_back({object->handle(), clock_.scaledNow + durationToTicks(delaySeconds)});
}

void Engine::destroy(Component* component) {
  if (!component || component->isDestroying()) return;
  component->destroying_ = true;
  destroyQueue_.push_back(component->handle());
}

void Engine::destroyTree(GameObject* o, std::vector<GameObject*>& doomed) {
  // Happens when a child is destroyed and then its parent: both are queued, and the parent's walk
  // reaches the child again. Without this check its hooks would run twice.
  if (std::find(doomed.begin(), doomed.end(), o) != doomed.end()) return;  // queued twice in one frame
  // Read once before the hooks, so one of them switching the object off does not cost the later
  // components their onDisable().
  const bool active = o->activeInHierarchy();
  std::vector<Component*> comps;
  for (auto& c : o->components_) comps.push_back(c.get());
  if (!tearingDown_) {
    for (Component* c : comps) {
      if (c->awoken_ && c->enabled_ && active) c->onDisable();
      if (c->awoken_) c->onDestroy();
    }
  }
  doomed.push_back(o);
  std::vector<GameObject*> children = o->children_;
  for (GameObject* child : children) destroyTree(child, doomed);
}

void Engine::flushDestroyed() {
  // The hooks run below may destroy more objects. Those land in the emptied queue and are handled
  // by another round.
  while (!destroyQueue_.empty()) {
    std::vector<Handle> batch;
    batch.swap(destroyQueue_);
    std::vector<GameObject*> doomed;
    std::vector<Component*> doomedComponents;
    for (Handle h : batch) {
      Object* obj = ObjectRegistry::resolve(h);
      if (!obj) continue;
      if (auto* o = dynamic_cast<GameObject*>(obj)) {
        destroyTree(o, doomed);
      } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (c->owner_->isDestroying()) continue;  // goes with its object
        if (c->awoken_ && c->enabled_ && c->owner_->activeInHierarchy()) c->onDisable();
        if (c->awoken_) c->onDestroy();
        doomedComponents.push_back(c);
      }
    }
    // Gathers every component about to be freed, both those destroyed singly and those of doomed
    // objects. Their routines, delayed calls and entries in components_ and startQueue_ must go
    // first, since those two lists hold plain pointers that would dangle once the owners release
    // them.
    std::unordered_set<Component*> gone(doomedComponents.begin(), doomedComponents.end());
    for (GameObject* o : doomed)
      for (auto& c : o->components_) gone.insert(c.get());
    for (Component* c : gone) {
      routines_.stopAllOf(c->handle());
      delayedCalls_.cancelAll(c->handle());
    }
    std::erase_if(components_, [&](Component* c) { return gone.count(c) != 0; });
    std::erase_if(startQueue_, [&](Component* c) { return gone.count(c) != 0; });
    for (Component* c : doomedComponents) {
      auto& list = c->owner_->components_;
      std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    std::unordered_set<GameObject*> goneObjects(doomed.begin(), doomed.end());
    for (GameObject* o : doomed) {
      // Only the top of a doomed tree is cut from a surviving parent; links between two doomed
      // objects need no care.
      if (o->parent_ && !goneObjects.count(o->parent_)) o->parent_->detachChild(o);
      if (!o->parent_) removeRoot(o);
    }
    std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& p) { return goneObjects.count(p.get()) != 0; });
  }
  tweens_.purgeDeadTargets();
}

GameObject* Engine::findObject(const std::string& name) const {
  for (GameObject* r : roots_) {
    if (!r->activeInHierarchy() || r->isDestroying()) continue;
    if (r->name() == name) return r;
    // Children are pushed in reverse so that the first is popped first: for A and B, A's whole
    // subtree is searched before B. An inactive object hides everything below it.
    std::vector<GameObject*> stack(r->children().rbegin(), r->children().rend());
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      if (!o->activeSelf() || o->isDestroying()) continue;
      if (o->name() == name) return o;
      stack.insert(stack.end(), o->children().rbegin(), o->children().rend());
    }
  }
  return nullptr;
}

// ---- scenes ------------------------------------------------------------------------------------

void Engine::dontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Marks the root even when given a child, because destroySceneRoots compares the ids of roots
  // only; the whole tree is kept.
  object->root()->sceneId_ = kPersistentScene;
}

void Engine::destroySceneRoots(int sceneId) {
  std::vector<GameObject*> all = roots_;
  for (GameObject* r : all)
    if (r->sceneId_ == sceneId) destroy(r);
}

// ---- taps --------------------------------------------------------------------------------------

void Engine::tap(GameObject* object) {
  // No check for activity here: deliverTap makes it on delivery, when the object may have changed
  // or gone.
  if (object) taps_.push_back(object->handle());
}

void Engine::tapAt(Vec2 p) { tapPoints_.push_back(p); }

namespace {
bool catchesTaps(const GameObject* o) {
  if (auto* image = o->getComponent<Image>(); image && image->enabled() && image->tapTarget()) return true;
  if (auto* text = o->getComponent<Text>(); text && text->enabled() && text->tapTarget()) return true;
  return false;
}

// Depth first in drawing order; the last hit wins because it is drawn on top.
void hitWalk(GameObject* o, Vec2 p, GameObject*& best) {
  if (!o->activeSelf() || o->isDestroying()) return;
  if (catchesTaps(o) && o->transform().containsWorldPoint(p)) best = o;
  // Children are visited even when the parent was missed, so a child drawn outside its parent's
  // rectangle can still be hit.
  for (GameObject* c : o->children()) hitWalk(c, p, best);
}
}  // namespace

GameObject* Engine::hitTest(Vec2 p) const {
  GameObject* best = nullptr;
  for (GameObject* r : roots_) hitWalk(r, p, best);
  return best;
}

void Engine::deliverTap(GameObject* object) {
  if (!object || object->isDestroying() || !object->activeInHierarchy()) return;
  for (GameObject* o = object; o; o = o->parent()) {
    std::vector<Handle> snapshot;
    for (auto& c : o->components_) snapshot.push_back(c->handle());
    bool handled = false;
    for (Handle h : snapshot) {
      auto* c = static_cast<Component*>(ObjectRegistry::resolve(h));
      if (!c || c->isDestroying() || !c->awoken_ || !c->isActiveAndEnabled()) continue;
      // The first call's answer is dropped so that the second speaks for this click alone, and
      // false counts as handled. The object's remaining components still get their click; the
      // climb to the parent ends afterwards.
      tapReachedBaseHandler(true);
      c->onPointerClick();
      if (!tapReachedBaseHandler(true)) handled = true;
    }
    if (handled) return;
  }
}

// ---- application -------------------------------------------------------------------------------

template <typename F>
void Engine::forEachComponent(F&& f) {
  std::vector<Handle> snapshot;
  for (Component* c : components_)
    if (c) snapshot.push_back(c->handle());
  for (Handle h : snapshot) {
    auto* c = static_cast<Component*>(ObjectRegistry::resolve(h));
    // Enabled state is not asked for, so awoken components that are disabled or on inactive
    // objects also hear about pause and quit.
    if (c && c->awoken_ && !c->isDestroying()) f(c);
  }
}

void Engine::setApplicationPaused(bool paused) {
  forEachComponent([paused](Component* c) { c->onApplicationPause(paused); });
  if (paused) prefs_.checkpoint();  // nobody is watching a frame now
  else prefs_.commit();
}

void Engine::quit() {
  forEachComponent([](Component* c) { c->onApplicationQuit(); });
  prefs_.checkpoint();
  // Only raises the flag; objects stay alive and tick() does not read it, so whoever drives the
  // frames has to check quitRequested().
  quitRequested_ = true;
}

// ---- the frame ---------------------------------------------------------------------------------

void Engine::runStarts() {
  if (startQueue_.empty()) return;
  std::vector<Component*> queue;
  // Starts queued by a start() in this pass wait for the next call: after the taps if this frame
  // has some, otherwise next frame.
  queue.swap(startQueue_);
  std::stable_sort(queue.begin(), queue.end(),
                   [](Component* a, Component* b) { return a->creationOrder_ < b->creationOrder_; });
  std::vector<Handle> handles;
  for (Component* c : queue) handles.push_back(c->handle());
  for (Handle h : handles) {
    auto* c = static_cast<Component*>(ObjectRegistry::resolve(h));
    if (!c) continue;
    // Cleared before the checks, so a component skipped for being disabled can be queued again
    // when it is enabled.
    c->startQueued_ = false;
    if (c->started_ || c->isDestroying() || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->start();
  }
}

void Engine::runUpdates() {
  const size_t count = components_.size();  // what is made during the pass updates from next frame
  // The second bound covers an update() that shrinks the list by flushing destroyed components.
  for (size_t i = 0; i < count && i < components_.size(); ++i) {
    Component* c = components_[i];
    if (!c || !c->started_ || c->isDestroying() || !c->isActiveAndEnabled()) continue;
    c->update();
  }
}

void Engine::tick(double dtSeconds) {
  clock_.advance(dtSeconds);
  MainThreadQueue::drain();
  runStarts();
  if (!taps_.empty() || !tapPoints_.empty()) {
    std::vector<Handle> taps;
    // Swapped out, so a tap queued by a click handler waits for the next frame. Points are all
    // hit-tested before the first delivery, against the same tree, and follow the taps aimed
    // directly at objects.
    taps.swap(taps_);
    std::vector<Vec2> points;
    points.swap(tapPoints_);
    for (Vec2 p : points)
      if (GameObject* hit = hitTest(p)) taps.push_back(hit->handle());
    for (Handle h : taps) deliverTap(static_cast<GameObject*>(ObjectRegistry::resolve(h)));
    runStarts();
  }
  runUpdates();
  tweens_.advance(clock_);
  routines_.resumeDue(clock_);
  delayedCalls_.runDue(clock_);
  if (!timedDestroys_.empty()) {
    std::vector<TimedDestroy> keep;
    std::vector<Handle> due;
    for (auto& t : timedDestroys_) {
      if (clock_.scaledNow >= t.due) due.push_back(t.object);
      else keep.push_back(t);
    }
    timedDestroys_ = std::move(keep);
    for (Handle h : due) destroy(static_cast<GameObject*>(ObjectRegistry::resolve(h)));
  }
  flushDestroyed();
  if (!endOfFrame_.empty()) {
    std::vector<std::function<void()>> tasks;
    tasks.swap(endOfFrame_);
    for (auto& task : tasks) task();
    // A second flush, so that what the tasks destroyed is gone before the scene manager has its
    // turn.
    flushDestroyed();
  }
  const bool sceneBuilt = scenes_->endOfFrame();
  // The saves' log is folded into the file only where a longer frame cannot be felt: the frame
  // that built a scene, or the one in which the game stopped its clock (its pause).
  const bool clockStopped = clock_.timeScale == 0 && !clockWasStopped_;
  // Updated after the test above, which makes it fire on the change only: time scales of 1, 0, 0
  // over three frames set clockStopped in the second alone.
  clockWasStopped_ = clock_.timeScale == 0;
  if (sceneBuilt || clockStopped) prefs_.checkpoint();
  else prefs_.commit();
}

}  // namespace zestoria
