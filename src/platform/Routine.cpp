/*
 * Runs nested routines and records what each wait needs. Caller and child hold handles to each
 * other, and destroying a routine destroys its child, so ending the outermost one ends the chain.
 * RoutineScheduler later reads the wait fields and resumes the innermost routine.
 */
#include "platform/Routine.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace zestoria {

void Routine::promise_type::unhandled_exception() {
  Log::error("A routine ended with an exception; it is stopped.");
}

Routine::promise_type::~promise_type() {
  // A stopped routine takes its awaited child with it.
  if (child) child.destroy();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::await_suspend(Handle caller) {
  // Ownership moves from the Routine object to the caller's promise, whose destructor now destroys
  // the child.
  Handle child = release();
  child.promise().parent = caller;
  caller.promise().child = child;
  child.resume();  // a nested routine's first step also runs at once
  if (child.done()) {
    // Cleared before the destroy, or the caller's promise would later destroy the same child
    // again.
    caller.promise().child = {};
    child.destroy();
    return false;  // finished synchronously: the caller goes on without suspending
  }
  return true;
}

void WaitSeconds::await_suspend(Routine::Handle h) {
  const Clock& clock = Engine::current().clock();
  auto& p = h.promise();
  p.wait = realtime ? WaitKind::Realtime : WaitKind::Seconds;
  // A negative wait counts as zero, which still lasts until a later frame because of waitFrame.
  p.due = (realtime ? clock.unscaledNow : clock.scaledNow) + durationToTicks(seconds < 0 ? 0 : seconds);
  p.waitFrame = clock.frame;
}

void WaitNextFrame::await_suspend(Routine::Handle h) {
  auto& p = h.promise();
  p.wait = WaitKind::NextFrame;
  p.waitFrame = Engine::current().clock().frame;
}

void WaitUntil::await_suspend(Routine::Handle h) {
  auto& p = h.promise();
  p.wait = WaitKind::Until;
  p.predicate = std::move(predicate);
  p.waitFrame = Engine::current().clock().frame;
}

}  // namespace zestoria
