/*
 * Connects a component to the engine that its owner belongs to. Routines and delayed calls are
 * kept by the engine under the component's handle, so most calls here check for an owner and pass
 * on. Delayed calls return by name through callInvokable, which looks up the method bound earlier.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace zestoria {

namespace {
// Set by the base tap handler: the engine learns that a component has no tap handler of its own, so
// the tap goes on to the parent.
bool gTapReachedBase = false;
}  // namespace

// Passing reset clears the flag after the read, so one tap's result is not taken for the next
// one's.
bool tapReachedBaseHandler(bool reset) {
  const bool v = gTapReachedBase;
  if (reset) gTapReachedBase = false;
  return v;
}

// Owner and lifecycle flags are left at their defaults, so a copy does not count as awoken or
// started. The bindings can be shared because each takes the component to call as its argument.
Component::Component(const Component& other)
    : Object(other), enabled_(other.enabled_), invokables_(other.invokables_) {}

Component::~Component() = default;

void Component::onPointerClick() { gTapReachedBase = true; }

RectTransform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // With the object inactive only the flag changes, and no hook runs from here.
  if (!owner_ || !owner_->activeInHierarchy() || isDestroying()) return;
  Engine& e = owner_->engine();
  if (enabled) {
    // The engine handles enabling, while disabling calls the hook directly, and only on a
    // component that has awoken.
    e.activateComponent(this);
  } else if (awoken_) {
    onDisable();
  }
}

RoutineHandle Component::startRoutine(Routine routine) {
  if (!owner_ || isDestroying()) return {};
  if (!owner_->activeInHierarchy()) {
    Log::warning(str("Routine refused: '", owner_->name(), "' (", typeName(), ") is inactive."));
    return {};
  }
  return owner_->engine().routines().start(this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) {
  if (owner_) owner_->engine().routines().stop(handle);
}

void Component::stopAllRoutines() {
  if (owner_) owner_->engine().routines().stopAllOf(handle());
}

// A repeat of 0 makes it a single call.
void Component::invoke(const std::string& name, float delaySeconds) { invokeRepeating(name, delaySeconds, 0.0f); }

void Component::invokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds) {
  if (!owner_ || isDestroying()) return;
  if (!hasInvokable(name)) {
    Log::error(str("Delayed call: '", typeName(), "' has no method named '", name, "'."));
    return;
  }
  Engine& e = owner_->engine();
  const Clock& c = e.clock();
  // A negative delay counts as 0. Due times are in scaled ticks: at scaledNow plus 2 s for a delay
  // of 2.
  e.delayedCalls().add(handle(), name, c.scaledNow + durationToTicks(delaySeconds < 0 ? 0 : delaySeconds),
                       repeatSeconds > 0 ? durationToTicks(repeatSeconds) : 0, c.frame);
}

void Component::cancelInvoke(const std::string& name) {
  if (owner_) owner_->engine().delayedCalls().cancel(handle(), name);
}

void Component::cancelInvoke() {
  if (owner_) owner_->engine().delayedCalls().cancelAll(handle());
}

bool Component::isInvoking(const std::string& name) const {
  return owner_ && owner_->engine().delayedCalls().pending(handle(), name);
}

void Component::callInvokable(const std::string& name) {
  auto it = invokables_.find(name);
  if (it == invokables_.end()) {
    Log::error(str("Delayed call: '", typeName(), "' has no method named '", name, "'."));
    return;
  }
  // The copy keeps the callable alive even if the method replaces its own entry in the map.
  auto fn = it->second;  // the method may bind or unbind names
  fn(this);
}

}  // namespace zestoria
