#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/Object.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class GameObject;
class RectTransform;

// Every concrete component names itself once with this macro, so that copies of an object keep the
// dynamic type of each of its components (routing code asks for exact stove and plate classes).
#define Z_COMPONENT(ClassName)                                                                   \
 public:                                                                                         \
  std::unique_ptr<::zestoria::Component> cloneComponent() const override {                       \
    return std::make_unique<ClassName>(*this);                                                   \
  }                                                                                              \
  const char* typeName() const override { return #ClassName; }                                   \
                                                                                                 \
 private:

// Behaviour attached to a GameObject. The engine calls the hooks; fields are plain state. Copies are
// made by cloneComponent(), which copies every field: collaborators are held as Ref<T> so that
// references into the copied tree follow the copy.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  ~Component() override;

  virtual std::unique_ptr<Component> cloneComponent() const = 0;
  virtual const char* typeName() const = 0;

  // Lifecycle, in the order the engine calls them. awake and onEnable run when the object is created
  // active (or first becomes active); start runs once before the first update; onDisable and
  // onDestroy run when it is deactivated or destroyed.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onApplicationPause(bool paused) {}
  virtual void onApplicationQuit() {}
  // A tap on this object (or on a child that has no handler of its own).
  virtual void onPointerClick();

  GameObject* gameObject() const { return owner_; }
  RectTransform& transform() const;
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <typename T>
  T* getComponent() const;

  // Timed routines owned by this component. The first step runs inside startRoutine. A routine dies
  // with its owner and stops when the owner's object is deactivated. Starting one on an inactive
  // object is refused with a log line and returns a null handle.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle handle);  // harmless on a null, stale or finished handle
  void stopAllRoutines();

  // Delayed calls of a method by name, in scaled time. Methods are bound once by name; an unknown
  // name does nothing but log. Several calls can be pending under one name.
  template <typename C>
  void bindInvoke(const std::string& name, void (C::*method)()) {
    invokables_[name] = [method](Component* self) { (static_cast<C*>(self)->*method)(); };
  }
  void invoke(const std::string& name, float delaySeconds);
  void invokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds);
  void cancelInvoke(const std::string& name);
  void cancelInvoke();  // every pending call of this component
  bool isInvoking(const std::string& name) const;
  bool hasInvokable(const std::string& name) const { return invokables_.count(name) != 0; }
  void callInvokable(const std::string& name);

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  uint64_t creationOrder_ = 0;
  std::map<std::string, std::function<void(Component*)>> invokables_;
};

}  // namespace zestoria

#include "platform/GameObject.h"

namespace zestoria {
template <typename T>
T* Component::getComponent() const {
  return owner_ ? owner_->getComponent<T>() : nullptr;
}
}  // namespace zestoria
