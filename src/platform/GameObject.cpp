/*
 * Keeps the scene tree consistent: a node sits either in its parent's child list or in the
 * engine's root list, and its place in that list is its sibling order. Re-parenting and reordering
 * edit those lists, while activity is worked out on demand by walking up the parents. When a
 * change flips an object's effective activity, the engine is told once, after the tree is in its
 * new state. Components are owned here and registered with the engine as they are attached.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Engine.h"

namespace zestoria {

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::create(const std::string& name, GameObject* parent) {
  return Engine::current().createObject(name, parent);
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  // Effective state is compared before and after, since switching on a child of an inactive parent
  // changes nothing the engine must hear about.
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  const bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) engine_->hierarchyActivationChanged(this, nowActive);
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // The world pose must be read while the old parent is still in place, so it can be restored
  // under the new one.
  const Vec3 world = transform_.position();
  const float worldRotation = transform_.rotationZ();
  const bool wasActive = activeInHierarchy();
  if (parent_) parent_->detachChild(this);
  else engine_->removeRoot(this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  else engine_->addRoot(this);
  if (worldPositionStays) {
    transform_.setPosition(world);
    transform_.setRotationZ(worldRotation);
  }
  const bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) engine_->hierarchyActivationChanged(this, nowActive);
}

bool GameObject::isChildOf(const GameObject* ancestor) const {
  for (const GameObject* p = parent_; p; p = p->parent_)
    if (p == ancestor) return true;
  return false;
}

void GameObject::detachChild(GameObject* child) { std::erase(children_, child); }

GameObject* GameObject::child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }

GameObject* GameObject::findChild(const std::string& name) const {
  for (GameObject* c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

GameObject* GameObject::findDescendant(const std::string& name) const {
  for (GameObject* c : children_) {
    if (c->name_ == name) return c;
    if (GameObject* d = c->findDescendant(name)) return d;
  }
  return nullptr;
}

GameObject* GameObject::find(const std::string& path) const {
  const GameObject* at = this;
  size_t start = 0;
  // For "a/b", the first pass looks up "a" and moves start to 2; the second finds no slash, looks
  // up "b" and ends.
  while (at && start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    at = at->findChild(part);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<GameObject*>(at == this ? nullptr : at);
}

int GameObject::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : engine_->roots();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void GameObject::setSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : engine_->roots_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // Clamped after the removal: in a list of three, index 5 becomes 2, which is the end of the
  // remaining two.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void GameObject::setAsLastSibling() { setSiblingIndex(1 << 30); }
void GameObject::setAsFirstSibling() { setSiblingIndex(0); }

GameObject* GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

int GameObject::sceneId() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->sceneId_;
}

void GameObject::attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  // The owner is set before registration, so the engine receives a component that already knows
  // its object.
  c->owner_ = this;
  components_.push_back(std::move(component));
  engine_->registerComponent(c);
}

}  // namespace zestoria
