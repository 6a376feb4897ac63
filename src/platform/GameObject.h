#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Ref.h"

namespace zestoria {

class Component;
class Engine;

// A node of the scene tree. Children are ordered: sibling order is drawing order (later draws on top).
// Objects are created through the engine and live until destroy() takes effect at the end of a frame.
class GameObject final : public Object {
 public:
  // Creates an object under parent (or as a root of the active scene) in the current engine.
  static GameObject* create(const std::string& name, GameObject* parent = nullptr);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& tag() const { return tag_; }
  void setTag(const std::string& tag) { tag_ = tag; }
  bool compareTag(const std::string& tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  GameObject* parent() const { return parent_; }
  // Re-parents; by default the world position is kept. A null parent makes the object a root.
  void setParent(GameObject* parent, bool worldPositionStays = true);
  bool isChildOf(const GameObject* ancestor) const;
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t index) const;  // null when out of range
  GameObject* findChild(const std::string& name) const;      // direct child by name
  GameObject* findDescendant(const std::string& name) const; // depth first, first match
  GameObject* find(const std::string& path) const;           // "a/b/c" below this object
  const std::vector<GameObject*>& children() const { return children_; }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsLastSibling();
  void setAsFirstSibling();
  GameObject* root();

  RectTransform& transform() { return transform_; }
  const RectTransform& transform() const { return transform_; }

  template <typename T, typename... Args>
  T* addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  // First component that is a T or derives from T.
  template <typename T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then its descendants depth first.
  template <typename T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (GameObject* c : children_)
      if (T* t = c->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (GameObject* c : children_) c->getComponentsInChildren<T>(out, includeInactive);
  }
  template <typename T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  Engine& engine() const { return *engine_; }
  int sceneId() const;  // the scene of this object's root

 private:
  friend class Engine;
  GameObject(Engine& engine, std::string name);
  void attach(std::unique_ptr<Component> component);
  void detachChild(GameObject* child);

  Engine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  RectTransform transform_{this};
  int sceneId_ = 0;  // meaningful on roots only
};

}  // namespace zestoria
