/*
 * Gives each object a handle and turns handles back into pointers through one table of slots.
 * Constructors reserve and bind a slot and the destructor releases it; the generation changes at
 * both ends, so older handles stop resolving. While a tree is copied, the innermost open
 * CloneScope decides which reserved handle a copied object takes.
 */
#include "platform/Object.h"

#include <vector>

namespace zestoria {
namespace {
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 0;
  bool inUse = false;
};
std::vector<Slot>& slots() {
  static std::vector<Slot> s(1);  // index 0 unused
  return s;
}
std::vector<uint32_t>& freeList() {
  static std::vector<uint32_t> f;
  return f;
}
CloneScope*& currentScope() {
  static CloneScope* scope = nullptr;
  return scope;
}
}  // namespace

Handle ObjectRegistry::reserve() {
  auto& s = slots();
  uint32_t index;
  if (!freeList().empty()) {
    index = freeList().back();
    freeList().pop_back();
  } else {
    index = static_cast<uint32_t>(s.size());
    s.emplace_back();
  }
  Slot& slot = s[index];
  // A new slot goes from 0 to 1; released it holds 2, and its next user gets 3. Wrapping round
  // skips 0, which means null.
  slot.generation += 1;
  if (slot.generation == 0) slot.generation = 1;
  slot.inUse = true;
  slot.object = nullptr;
  return {index, slot.generation};
}

void ObjectRegistry::bind(Handle h, Object* object) {
  auto& s = slots();
  if (h.index < s.size() && s[h.index].generation == h.generation) s[h.index].object = object;
}

void ObjectRegistry::release(Handle h) {
  auto& s = slots();
  // After a release the generation differs, so releasing the same handle again does nothing and
  // its index is not put on the free list twice.
  if (h.index == 0 || h.index >= s.size() || s[h.index].generation != h.generation) return;
  s[h.index].object = nullptr;
  s[h.index].inUse = false;
  s[h.index].generation += 1;  // every handle still out there is stale now
  if (s[h.index].generation == 0) s[h.index].generation = 1;
  freeList().push_back(h.index);
}

Object* ObjectRegistry::resolve(Handle h) {
  auto& s = slots();
  if (h.generation == 0 || h.index >= s.size()) return nullptr;
  const Slot& slot = s[h.index];
  return slot.generation == h.generation ? slot.object : nullptr;
}

// Scopes form a stack through previous_, so they must be destroyed in the reverse order of their
// creation.
CloneScope::CloneScope() : previous_(currentScope()) { currentScope() = this; }
CloneScope::~CloneScope() { currentScope() = previous_; }

Handle CloneScope::translate(Handle h) {
  CloneScope* scope = currentScope();
  if (!scope) return h;
  auto it = scope->map_.find(h);
  return it == scope->map_.end() ? h : it->second;
}

Object::Object() : handle_(ObjectRegistry::reserve()) { ObjectRegistry::bind(handle_, this); }

Object::Object(const Object& other) {
  Handle mapped = CloneScope::translate(other.handle_);
  // An unchanged handle means no mapping was found; adopting it would take over the slot of the
  // original, which is still alive.
  handle_ = mapped == other.handle_ ? ObjectRegistry::reserve() : mapped;
  ObjectRegistry::bind(handle_, this);
}

Object::~Object() { ObjectRegistry::release(handle_); }

}  // namespace zestoria
