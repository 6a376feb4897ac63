#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

namespace zestoria {

// A slot in the object registry: the index of a live object and the generation it was given.
// A stale handle (its object gone) has a generation that no longer matches its slot.
struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 is never issued, so a default handle is null
  bool isNull() const { return generation == 0; }
  friend bool operator==(Handle a, Handle b) = default;
};

struct HandleHash {
  size_t operator()(Handle h) const { return (size_t(h.index) << 32) ^ h.generation; }
};

class Object;

// Global table of live objects. One thread, so no locking. Slots are reused with a new generation.
class ObjectRegistry {
 public:
  static Handle reserve();                       // a slot that resolves to nothing yet
  static void bind(Handle h, Object* object);    // make a reserved slot resolve to object
  static void release(Handle h);                 // the object is gone: stale from now on
  static Object* resolve(Handle h);
};

// While an object tree is copied, handles of the template map to the handles reserved for the copy:
// copying an Object adopts its reserved handle, and copying a Ref re-points it into the copy.
class CloneScope {
 public:
  CloneScope();
  ~CloneScope();
  CloneScope(const CloneScope&) = delete;
  CloneScope& operator=(const CloneScope&) = delete;

  void map(Handle from, Handle to) { map_[from] = to; }
  static Handle translate(Handle h);  // h itself when no scope is open or h is not in the copy

 private:
  std::unordered_map<Handle, Handle, HandleHash> map_;
  CloneScope* previous_;
};

// Base of every object a Ref can point to: GameObject and Component.
class Object {
 public:
  Object();
  Object(const Object& other);  // a copy is a new object: it takes the handle reserved for it, or a new one
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  Handle handle() const { return handle_; }
  // True from the call of destroy() on; the object is removed at the end of the frame.
  bool isDestroying() const { return destroying_; }

 private:
  friend class Engine;
  Handle handle_;
  bool destroying_ = false;
};

}  // namespace zestoria
