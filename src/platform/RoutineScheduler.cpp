/*
 * Advances coroutines and named delayed calls in passes driven by a clock. Each routine has a
 * record; start runs its first step at once, and resumeDue later resumes the innermost nested
 * routine when its wait is over. The code being run may start or stop routines, so stopping marks
 * a record and compact erases it once no pass is active. DelayedCalls works alike: cancelling
 * marks a call dead, and runDue removes it at the end.
 */
#include "platform/RoutineScheduler.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Log.h"

namespace zestoria {

RoutineScheduler::~RoutineScheduler() {
  for (auto& r : records_) release(r);
}

RoutineHandle RoutineScheduler::start(Component* owner, Routine routine) {
  if (!routine.valid()) return {};
  Record r{nextId_++, owner->handle(), routine.release()};
  records_.push_back(r);
  const uint64_t id = r.id;
  // The first step runs now, inside the call.
  Record* rec = find(id);
  rec->running = true;
  // While the depth is above zero compact erases nothing, so the record is still there after the
  // resume.
  ++passDepth_;
  rec->root.resume();
  --passDepth_;
  rec = find(id);  // the first step may have started other routines
  rec->running = false;
  if (rec->root.done() || rec->stopped) {
    release(*rec);
    compact();
    return RoutineHandle{id};  // a finished routine's handle is simply stale
  }
  compact();
  return RoutineHandle{id};
}

RoutineScheduler::Record* RoutineScheduler::find(uint64_t id) {
  // The binary search relies on ascending ids: start appends rising numbers and compact keeps
  // their order.
  auto it = std::lower_bound(records_.begin(), records_.end(), id,
                             [](const Record& r, uint64_t v) { return r.id < v; });
  return (it != records_.end() && it->id == id) ? &*it : nullptr;
}

void RoutineScheduler::release(Record& r) {
  r.stopped = true;
  // A coroutine cannot be destroyed while it executes, so a routine that stops itself is only
  // marked here. start or step calls release again once it has suspended.
  if (r.root && !r.running) {
    r.root.destroy();
    r.root = {};
  }
}

void RoutineScheduler::stop(RoutineHandle handle) {
  Record* r = find(handle.id);
  if (!r || r->stopped) return;
  release(*r);
  compact();
}

void RoutineScheduler::stopAllOf(Handle owner) {
  for (auto& r : records_)
    if (r.owner == owner && !r.stopped) release(r);
  compact();
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
  auto it = std::find_if(records_.begin(), records_.end(), [&](const Record& r) { return r.id == handle.id; });
  return it != records_.end() && !it->stopped;
}

size_t RoutineScheduler::count() const {
  return std::count_if(records_.begin(), records_.end(), [](const Record& r) { return !r.stopped; });
}

bool RoutineScheduler::due(const Routine::promise_type& p, const Clock& clock) {
  if (clock.frame <= p.waitFrame) return false;  // nothing resumes in the frame it began to wait
  switch (p.wait) {
    case WaitKind::None:
    case WaitKind::NextFrame: return true;
    case WaitKind::Seconds: return clock.scaledNow >= p.due;
    case WaitKind::Realtime: return clock.unscaledNow >= p.due;
    // An empty predicate counts as met, so such a wait ends in the next frame that is checked.
    case WaitKind::Until: return !p.predicate || p.predicate();
  }
  return true;
}

void RoutineScheduler::step(Record& rec, const Clock& clock) {
  const uint64_t id = rec.id;
  // Outer routines are suspended on their child, so the wait that matters is the one at the end of
  // the chain.
  Routine::Handle leaf = rec.root;
  while (leaf.promise().child) leaf = leaf.promise().child;
  if (!due(leaf.promise(), clock)) return;
  rec.running = true;
  leaf.resume();
  // A nested routine that finished hands control back to its caller in the same frame.
  while (leaf.done() && leaf != find(id)->root) {
    Routine::Handle parent = leaf.promise().parent;
    // Unlinked first, so that the parent's promise does not destroy the finished child a second
    // time.
    parent.promise().child = {};
    leaf.destroy();
    // The child may have stopped the whole routine; its callers are then destroyed by the release
    // below instead of being resumed.
    if (find(id)->stopped) break;
    parent.resume();
    // The parent may have gone on to await another routine, so the walk goes down again to the new
    // innermost one.
    leaf = parent;
    while (leaf.promise().child) leaf = leaf.promise().child;
  }
  // Looked up by id again because routines started meanwhile may have changed the list.
  Record* r = find(id);
  r->running = false;
  if (r->stopped || r->root.done()) release(*r);
}

void RoutineScheduler::resumeDue(const Clock& clock) {
  ++passDepth_;
  const uint64_t lastId = nextId_ - 1;  // routines started during the pass wait for the next frame
  for (size_t i = 0; i < records_.size() && records_[i].id <= lastId; ++i) {
    Record& r = records_[i];
    if (r.stopped) continue;
    Object* owner = ObjectRegistry::resolve(r.owner);
    if (!owner || owner->isDestroying()) continue;
    step(r, clock);
  }
  --passDepth_;
  compact();
}

void RoutineScheduler::compact() {
  // Erasing during a pass would shift the records under the index that resumeDue is using.
  if (passDepth_ > 0) return;
  std::erase_if(records_, [](const Record& r) { return r.stopped && !r.root; });
}

// ---- DelayedCalls ----------------------------------------------------------------------------

void DelayedCalls::add(Handle owner, const std::string& name, Ticks due, Ticks repeat, int64_t frame) {
  calls_.push_back(Call{nextOrder_++, owner, name, due, repeat, frame});
}

void DelayedCalls::cancel(Handle owner, const std::string& name) {
  // Every call of this name is marked, not erased, because runDue may be in the middle of running
  // one.
  for (auto& c : calls_)
    if (c.owner == owner && c.name == name) c.dead = true;
}

void DelayedCalls::cancelAll(Handle owner) {
  for (auto& c : calls_)
    if (c.owner == owner) c.dead = true;
}

size_t DelayedCalls::count() const {
  return std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return !c.dead; });
}

bool DelayedCalls::pending(Handle owner, const std::string& name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return !c.dead && c.owner == owner && c.name == name; });
}

void DelayedCalls::runDue(const Clock& clock) {
  // Due calls run in the order of their due time, then in the order they were made.
  std::vector<size_t> ready;
  for (size_t i = 0; i < calls_.size(); ++i) {
    const Call& c = calls_[i];
    if (!c.dead && clock.frame > c.frame && clock.scaledNow >= c.due) ready.push_back(i);
  }
  std::stable_sort(ready.begin(), ready.end(), [&](size_t a, size_t b) { return calls_[a].due < calls_[b].due; });
  // Called code may add calls or cancel later ones, so order numbers are kept and each call is
  // looked up afresh.
  std::vector<uint64_t> orders;
  for (size_t i : ready) orders.push_back(calls_[i].order);
  for (uint64_t order : orders) {
    auto it = std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.order == order; });
    if (it == calls_.end() || it->dead) continue;
    const Handle owner = it->owner;
    const std::string name = it->name;
    if (it->repeat > 0) {
      // Counted from the old due time, not from now, so repeats do not drift: due at 10 with a
      // repeat of 5 and run at 12, the next is due at 15. A call that is far behind runs once per
      // pass until it catches up.
      it->due += it->repeat;
      it->frame = clock.frame;
    } else {
      // Marked before the call runs, so the component can add the same name again and pending
      // reports only the new one.
      it->dead = true;
    }
    auto* component = dynamic_cast<Component*>(ObjectRegistry::resolve(owner));
    if (!component || component->isDestroying()) continue;
    component->callInvokable(name);
  }
  std::erase_if(calls_, [](const Call& c) { return c.dead; });
}

}  // namespace zestoria
