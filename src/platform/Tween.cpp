/*
 * Each Tweens call pairs a target with a driver and files both as a record in the manager; the
 * returned TweenRef keeps only an id and looks the record up on each use. Every advance adds the
 * frame's ticks to a record, lets the driver capture its start once the delay is over, then
 * applies eased progress. Finished records are marked dead and erased only when no pass is
 * running, because callbacks may add or kill tweens in the middle of one.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace zestoria {

namespace {
TweenManager& manager() { return Engine::current().tweens(); }

// A handle can still resolve to an object that is already being destroyed, so both are tested.
bool targetUsable(Handle h) {
  Object* o = ObjectRegistry::resolve(h);
  return o && !o->isDestroying();
}

// Gives the turn in (-180, 180]: from 350 to 10 the remainder is -340, which becomes +20. An exact
// half turn always comes out as +180.
float shortestDelta(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

class RotateDriver final : public TweenDriver {
 public:
  RotateDriver(GameObject* o, float target, bool world) : o_(o), target_(target), world_(world) {}
  // Runs when the delay is over, so the turn starts from the angle the object has then.
  void capture() override {
    start_ = world_ ? o_->transform().rotationZ() : o_->transform().localEulerAngles().z;
    delta_ = shortestDelta(start_, target_);
  }
  void apply(float e) override {
    const float z = start_ + delta_ * e;
    if (world_) {
      o_->transform().setRotationZ(z);
    } else {
      // Reads the angles again at each step, so changes made to x and y meanwhile are kept.
      Vec3 a = o_->transform().localEulerAngles();
      a.z = z;
      o_->transform().setLocalEulerAngles(a);
    }
  }

 private:
  GameObject* o_;
  float target_, start_ = 0, delta_ = 0;
  bool world_;
};

class PathDriver final : public TweenDriver {
 public:
  PathDriver(GameObject* o, std::vector<Vec3> points) : o_(o), points_(std::move(points)) {}
  // Puts the current position in front of the points, so it must run only once, which the record's
  // started flag ensures. lengths_ holds the distance covered at each point: from (0,0) through
  // (3,0) to (3,4) it is 0, 3, 7.
  void capture() override {
    points_.insert(points_.begin(), o_->transform().position());
    lengths_.assign(1, 0.0f);
    for (size_t i = 1; i < points_.size(); ++i)
      lengths_.push_back(lengths_.back() + (points_[i] - points_[i - 1]).length());
  }
  void apply(float e) override {
    const float total = lengths_.back();
    // All points coincide, so there is no distance to divide by.
    if (points_.size() < 2 || total <= 0) {
      o_->transform().setPosition(points_.back());
      return;
    }
    // An ease that overshoots is held at the ends of the path. With lengths 0, 3, 7 and e = 0.5,
    // at is 3.5, which falls in the second segment at t = 0.5 / 4 = 0.125, giving (3, 0.5).
    const float at = std::clamp(e, 0.0f, 1.0f) * total;
    size_t i = 1;
    while (i + 1 < lengths_.size() && lengths_[i] < at) ++i;
    const float seg = lengths_[i] - lengths_[i - 1];
    const float t = seg > 0 ? (at - lengths_[i - 1]) / seg : 1.0f;
    o_->transform().setPosition(lerp(points_[i - 1], points_[i], t));
  }

 private:
  GameObject* o_;
  std::vector<Vec3> points_;
  std::vector<float> lengths_;
};

// Animates nothing; delayedCall uses it for a record that only needs its timing and callback.
class NoDriver final : public TweenDriver {
 public:
  void capture() override {}
  void apply(float) override {}
};

// Final eased value of a tween run to its end: a yoyo with an even number of legs ends where it began.
float endValue(const TweenManager::Record& r) {
  // Two legs go 0 to 1 to 0 and end at 0, while three end at 1. An endless yoyo (negative loops)
  // that is completed by a kill ends at 1.
  if (r.loopType == LoopType::Yoyo && r.loops > 0 && r.loops % 2 == 0) return 0.0f;
  return 1.0f;
}
}  // namespace

// ---- TweenRef --------------------------------------------------------------------------------

TweenRef& TweenRef::ease(Ease e) {
  // The record is looked up on each call because adding or erasing tweens can move it. A finished
  // tween is not found, and the call does nothing.
  if (auto* r = manager().find(id_)) r->ease = e;
  return *this;
}
TweenRef& TweenRef::delay(float seconds) {
  if (auto* r = manager().find(id_)) r->delay = durationToTicks(std::max(0.0f, seconds));
  return *this;
}
TweenRef& TweenRef::loops(int count, LoopType type) {
  if (auto* r = manager().find(id_)) {
    // Zero counts as one run. A negative count repeats until killed, since advance ends a tween
    // only when loops is positive.
    r->loops = count == 0 ? 1 : count;
    r->loopType = type;
  }
  return *this;
}
TweenRef& TweenRef::onComplete(std::function<void()> callback) {
  if (auto* r = manager().find(id_)) r->onComplete = std::move(callback);
  return *this;
}
TweenRef& TweenRef::unscaled(bool on) {
  if (auto* r = manager().find(id_)) r->unscaled = on;
  return *this;
}
bool TweenRef::isActive() const { return Engine::hasCurrent() && manager().find(id_) != nullptr; }
void TweenRef::kill(bool complete) {
  // Only marks the record dead; the next compact erases it.
  if (auto* r = manager().find(id_)) manager().finish(*r, complete);
}

// ---- TweenManager ----------------------------------------------------------------------------

uint64_t TweenManager::add(Handle target, Handle targetObject, float duration, std::unique_ptr<TweenDriver> driver) {
  Record r;
  r.id = nextId_++;
  r.target = target;
  r.targetObject = targetObject;
  // A negative, NaN or infinite duration becomes 0, which completes on the first advance after the
  // delay.
  r.duration = durationToTicks(std::max(0.0f, std::isfinite(duration) ? duration : 0.0f));
  r.driver = std::move(driver);
  // advance skips records made in the current frame, so a new tween gets its first step on the
  // next one.
  r.createdFrame = Engine::current().clock().frame;
  records_.push_back(std::move(r));
  return records_.back().id;
}

TweenManager::Record* TweenManager::find(uint64_t id) {
  if (id == 0) return nullptr;
  // Binary search works because ids only grow, add appends, and erasing keeps the order.
  auto it = std::lower_bound(records_.begin(), records_.end(), id,
                             [](const Record& r, uint64_t v) { return r.id < v; });
  if (it == records_.end() || it->id != id || it->dead) return nullptr;
  return &*it;
}

void TweenManager::finish(Record& r, bool complete) {
  if (r.dead) return;
  // Marked before the driver and callback run, so a kill from inside the callback does not finish
  // it a second time.
  r.dead = true;
  if (!complete) return;
  if (!targetUsable(r.target)) return;
  // A tween killed during its delay has no start values yet, and its driver needs them to apply
  // the end value.
  if (!r.started) {
    r.started = true;
    r.driver->capture();
  }
  r.driver->apply(evaluateEase(r.ease, endValue(r)));
  auto callback = std::move(r.onComplete);  // r may move when the callback adds tweens
  if (callback) callback();
}

void TweenManager::advance(const Clock& clock) {
  // Holds compact back while indexes are in use; a callback that kills tweens would otherwise
  // shift the records under this loop.
  ++passDepth_;
  // Fixed up front, so tweens added by callbacks wait for the next pass.
  const size_t count = records_.size();
  for (size_t i = 0; i < count; ++i) {
    Record* r = &records_[i];
    if (r->dead || r->paused || r->createdFrame >= clock.frame) continue;
    if (!targetUsable(r->target)) {
      r->dead = true;
      continue;
    }
    r->elapsed += r->unscaled ? clock.unscaledDelta : clock.scaledDelta;
    if (r->elapsed < r->delay) continue;
    if (!r->started) {
      r->started = true;
      r->driver->capture();
    }
    Ticks local = r->elapsed - r->delay;
    bool completed = false;
    // Completes at once whatever the loop count; the loop below would not end on a zero duration
    // with endless loops.
    if (r->duration <= 0) {
      completed = true;
    } else {
      // Uses up whole legs, so one long frame can cross several. With duration 10, loops 3 and 25
      // ticks elapsed, two legs are taken off and 5 ticks remain: t = 0.5 in the third. A yoyo has
      // turned twice by then and runs forward again.
      while (local >= r->duration) {
        if (r->loops > 0 && r->loopsDone + 1 >= r->loops) {
          completed = true;
          break;
        }
        r->loopsDone += 1;
        r->elapsed -= r->duration;
        local -= r->duration;
        if (r->loopType == LoopType::Yoyo) r->forward = !r->forward;
      }
    }
    if (completed) {
      // Applies the exact end value, so the result does not depend on where the last frame fell.
      r->driver->apply(evaluateEase(r->ease, endValue(*r)));
      r->dead = true;
      // The callback may add tweens and move the record, so it is taken out first and r is not
      // used after it runs. The target is tested again because applying the last value may have
      // destroyed it.
      auto callback = std::move(r->onComplete);
      if (callback && targetUsable(r->target)) callback();
      continue;
    }
    float t = static_cast<float>(static_cast<double>(local) / static_cast<double>(r->duration));
    // The return leg runs the ease backwards: 0.25 of the way through it reads the curve at 0.75.
    if (!r->forward) t = 1.0f - t;
    r->driver->apply(evaluateEase(r->ease, t));
  }
  --passDepth_;
  compact();
}

void TweenManager::compact() {
  // Only the outermost pass erases; a kill made from a callback leaves its dead records for it.
  if (passDepth_ > 0) return;
  std::erase_if(records_, [](const Record& r) { return r.dead; });
}

// Drops tweens whose target no longer exists, without applying end values or running callbacks.
void TweenManager::purgeDeadTargets() {
  for (auto& r : records_)
    if (!ObjectRegistry::resolve(r.target)) r.dead = true;
  compact();
}

int TweenManager::kill(Handle target, bool complete) {
  int n = 0;
  ++passDepth_;
  // The size is read again each time, so a tween that a completion callback adds to this target is
  // finished too, and counted.
  for (size_t i = 0; i < records_.size(); ++i) {
    if (records_[i].dead || !(records_[i].target == target)) continue;
    finish(records_[i], complete);
    ++n;
  }
  --passDepth_;
  compact();
  return n;
}

// Matches the owning object instead of the exact target, which also covers tweens on its
// components.
int TweenManager::killObject(Handle object, bool complete) {
  int n = 0;
  ++passDepth_;
  for (size_t i = 0; i < records_.size(); ++i) {
    if (records_[i].dead || !(records_[i].targetObject == object)) continue;
    finish(records_[i], complete);
    ++n;
  }
  --passDepth_;
  compact();
  return n;
}

void TweenManager::killAll(bool complete) {
  ++passDepth_;
  // Unlike kill, the count is fixed first, so tweens started by completion callbacks survive.
  const size_t count = records_.size();
  for (size_t i = 0; i < count; ++i) finish(records_[i], complete);
  --passDepth_;
  compact();
}

// A paused record gains no elapsed time, so its delay stops as well. Tweens added to the target
// later are not paused.
void TweenManager::setPaused(Handle target, bool paused) {
  for (auto& r : records_)
    if (r.target == target) r.paused = paused;
}

bool TweenManager::isTweening(Handle target) const {
  return std::any_of(records_.begin(), records_.end(),
                     [&](const Record& r) { return !r.dead && r.target == target; });
}

size_t TweenManager::activeCount() const {
  return std::count_if(records_.begin(), records_.end(), [](const Record& r) { return !r.dead; });
}

// ---- Tweens ----------------------------------------------------------------------------------

TweenRef Tweens::add(Object* target, float duration, std::unique_ptr<TweenDriver> driver) {
  if (!target) return TweenRef();
  Handle objectHandle = target->handle();
  // Files a component's tween under its game object as well, which is how killObject finds it.
  // Other targets use their own handle for both.
  if (auto* c = dynamic_cast<Component*>(target); c && c->gameObject()) objectHandle = c->gameObject()->handle();
  return TweenRef(manager().add(target->handle(), objectHandle, duration, std::move(driver)));
}

TweenRef Tweens::move(GameObject* o, Vec3 target, float duration) {
  if (!o) return {};
  // The lambdas hold a raw pointer; advance and finish check the target's handle before they run
  // the driver.
  return to<Vec3>(o, [o] { return o->transform().position(); }, [o](Vec3 v) { o->transform().setPosition(v); },
                  target, duration);
}
namespace {
// One axis of the world or local position; the other axes keep whatever they have at each step.
TweenRef axisTween(GameObject* o, float target, float duration, bool world, int axis) {
  if (!o) return {};
  auto read = [o, world] { return world ? o->transform().position() : o->transform().localPosition(); };
  auto component = [axis](Vec3& v) -> float& { return axis == 0 ? v.x : v.y; };
  return Tweens::to<float>(
      o,
      [read, component] {
        Vec3 p = read();
        return component(p);
      },
      [o, world, read, component](float value) {
        Vec3 p = read();
        component(p) = value;
        if (world) o->transform().setPosition(p);
        else o->transform().setLocalPosition(p);
      },
      target, duration);
}
}  // namespace

TweenRef Tweens::moveX(GameObject* o, float x, float duration) { return axisTween(o, x, duration, true, 0); }
TweenRef Tweens::moveY(GameObject* o, float y, float duration) { return axisTween(o, y, duration, true, 1); }
TweenRef Tweens::moveLocal(GameObject* o, Vec3 target, float duration) {
  if (!o) return {};
  return to<Vec3>(o, [o] { return o->transform().localPosition(); },
                  [o](Vec3 v) { o->transform().setLocalPosition(v); }, target, duration);
}
TweenRef Tweens::moveLocalX(GameObject* o, float x, float duration) { return axisTween(o, x, duration, false, 0); }
TweenRef Tweens::moveLocalY(GameObject* o, float y, float duration) { return axisTween(o, y, duration, false, 1); }

namespace {
// Measures from the local position at capture. Each step writes start plus a share of the delta,
// so two of these on one object overwrite each other instead of adding up.
class MoveByDriver final : public TweenDriver {
 public:
  MoveByDriver(GameObject* o, Vec3 delta) : o_(o), delta_(delta) {}
  void capture() override { start_ = o_->transform().localPosition(); }
  void apply(float e) override { o_->transform().setLocalPosition(start_ + delta_ * e); }

 private:
  GameObject* o_;
  Vec3 delta_, start_;
};
}  // namespace

TweenRef Tweens::moveBy(GameObject* o, Vec3 delta, float duration) {
  if (!o) return {};
  return add(o, duration, std::make_unique<MoveByDriver>(o, delta));
}
TweenRef Tweens::scale(GameObject* o, Vec3 target, float duration) {
  if (!o) return {};
  return to<Vec3>(o, [o] { return o->transform().localScale(); }, [o](Vec3 v) { o->transform().setLocalScale(v); },
                  target, duration);
}
TweenRef Tweens::rotateZ(GameObject* o, float deg, float duration) {
  if (!o) return {};
  return add(o, duration, std::make_unique<RotateDriver>(o, deg, true));
}
TweenRef Tweens::localRotateZ(GameObject* o, float deg, float duration) {
  if (!o) return {};
  return add(o, duration, std::make_unique<RotateDriver>(o, deg, false));
}
TweenRef Tweens::path(GameObject* o, std::vector<Vec3> points, float duration) {
  if (!o || points.empty()) return {};
  return add(o, duration, std::make_unique<PathDriver>(o, std::move(points)));
}
TweenRef Tweens::color(Image* image, Color target, float duration) {
  if (!image) return {};
  return to<Color>(image, [image] { return image->color(); }, [image](Color c) { image->setColor(c); }, target, duration);
}
TweenRef Tweens::color(Text* text, Color target, float duration) {
  if (!text) return {};
  return to<Color>(text, [text] { return text->color(); }, [text](Color c) { text->setColor(c); }, target, duration);
}
TweenRef Tweens::fade(Image* image, float alpha, float duration) {
  if (!image) return {};
  return to<float>(image, [image] { return image->alpha(); }, [image](float a) { image->setAlpha(a); }, alpha, duration);
}
TweenRef Tweens::fade(Text* text, float alpha, float duration) {
  if (!text) return {};
  return to<float>(text, [text] { return text->alpha(); }, [text](float a) { text->setAlpha(a); }, alpha, duration);
}
TweenRef Tweens::fill(Image* image, float amount, float duration) {
  if (!image) return {};
  return to<float>(image, [image] { return image->fillAmount(); }, [image](float f) { image->setFillAmount(f); },
                   amount, duration);
}
// Starts from the given number rather than one read from the target, which here decides only how
// long the tween lives and what kills it.
TweenRef Tweens::value(Object* target, float from, float toValue, float duration, std::function<void(float)> setter) {
  return to<float>(target, [from] { return from; }, std::move(setter), toValue, duration);
}
TweenRef Tweens::delayedCall(Object* target, float delay, std::function<void()> callback) {
  // A zero-duration tween completes when its delay is over. Even with no delay the callback waits
  // for a later frame, and killing the target's tweens with complete set runs it early.
  return add(target, 0.0f, std::make_unique<NoDriver>()).delay(delay).onComplete(std::move(callback));
}

int Tweens::kill(Object* target, bool complete) { return target ? manager().kill(target->handle(), complete) : 0; }
int Tweens::killObject(GameObject* o, bool complete) { return o ? manager().killObject(o->handle(), complete) : 0; }
void Tweens::killAll(bool complete) { manager().killAll(complete); }
void Tweens::pause(Object* target) {
  if (target) manager().setPaused(target->handle(), true);
}
void Tweens::resume(Object* target) {
  if (target) manager().setPaused(target->handle(), false);
}
bool Tweens::isTweening(Object* target) { return target && manager().isTweening(target->handle()); }

}  // namespace zestoria
