#pragma once
#include <type_traits>

#include "platform/Object.h"

namespace zestoria {

// A weak reference to a GameObject or Component. It reads as null once its target is gone; it never
// dangles. Copying a Ref while an object tree is being copied re-points it into the copy.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : handle_(target ? static_cast<const Object*>(target)->handle() : Handle{}) {}
  template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : handle_(CloneScope::translate(other.handle())) {}
  Ref(const Ref& other) : handle_(CloneScope::translate(other.handle_)) {}
  Ref& operator=(const Ref& other) {
    handle_ = CloneScope::translate(other.handle_);
    return *this;
  }

  T* get() const { return static_cast<T*>(ObjectRegistry::resolve(handle_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  // A reference whose target is being destroyed this frame still resolves; alive() says it is usable.
  bool alive() const {
    T* t = get();
    return t && !static_cast<const Object*>(t)->isDestroying();
  }
  Handle handle() const { return handle_; }
  void reset() { handle_ = {}; }

  // Down-cast to a derived type, null when the target is of another type.
  template <typename U>
  Ref<U> as() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  Handle handle_;
};

}  // namespace zestoria
