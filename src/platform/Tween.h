#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Ease.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Time.h"

namespace zestoria {

class GameObject;
class Image;
class Text;
struct Clock;

enum class LoopType { Restart, Yoyo };

// What a tween changes: it reads its start value when the tween starts (after its delay) and writes
// the value for an eased progress.
class TweenDriver {
 public:
  virtual ~TweenDriver() = default;
  virtual void capture() = 0;
  virtual void apply(float eased) = 0;
};

// Handle of a tween, with the builder calls that set it up right after it is made. Calls on a
// finished or killed tween do nothing.
class TweenRef {
 public:
  TweenRef() = default;
  explicit TweenRef(uint64_t id) : id_(id) {}
  TweenRef& ease(Ease e);
  TweenRef& delay(float seconds);
  TweenRef& loops(int count, LoopType type = LoopType::Restart);  // count -1 loops forever
  TweenRef& onComplete(std::function<void()> callback);
  TweenRef& unscaled(bool on = true);
  bool isActive() const;
  void kill(bool complete = false);
  uint64_t id() const { return id_; }

 private:
  uint64_t id_ = 0;
};

// The tweens of one engine. Tweens advance in creation order, so when two drive one property the
// one started later writes last and wins while both run. A tween starts advancing on the frame after
// it was made; a zero duration completes then. Completion callbacks are skipped once the target is
// being destroyed.
class TweenManager {
 public:
  uint64_t add(Handle target, Handle targetObject, float duration, std::unique_ptr<TweenDriver> driver);
  void advance(const Clock& clock);
  void purgeDeadTargets();  // drops tweens whose target no longer exists
  int kill(Handle target, bool complete);
  int killObject(Handle object, bool complete);  // every tween whose target is this object or on it
  void killAll(bool complete);
  void setPaused(Handle target, bool paused);
  bool isTweening(Handle target) const;
  size_t activeCount() const;

  struct Record {
    uint64_t id = 0;
    Handle target, targetObject;
    Ticks duration = 0, delay = 0, elapsed = 0;
    Ease ease = kDefaultEase;
    int loops = 1, loopsDone = 0;
    LoopType loopType = LoopType::Restart;
    bool forward = true, started = false, paused = false, dead = false, unscaled = false;
    int64_t createdFrame = 0;
    std::unique_ptr<TweenDriver> driver;
    std::function<void()> onComplete;
  };
  Record* find(uint64_t id);
  void finish(Record& r, bool runCallback);

 private:
  void compact();
  std::vector<Record> records_;
  uint64_t nextId_ = 1;
  int passDepth_ = 0;
};

// Tweens of the current engine, by target. Transform tweens target the GameObject.
class Tweens {
 public:
  static TweenRef move(GameObject* o, Vec3 worldTarget, float duration);
  static TweenRef moveX(GameObject* o, float worldX, float duration);
  static TweenRef moveY(GameObject* o, float worldY, float duration);
  static TweenRef moveLocal(GameObject* o, Vec3 localTarget, float duration);
  static TweenRef moveLocalX(GameObject* o, float x, float duration);
  static TweenRef moveLocalY(GameObject* o, float y, float duration);
  static TweenRef moveBy(GameObject* o, Vec3 localDelta, float duration);
  static TweenRef scale(GameObject* o, Vec3 target, float duration);
  static TweenRef scale(GameObject* o, float target, float duration) { return scale(o, Vec3::all(target), duration); }
  // Rotation about z, the short way round.
  static TweenRef rotateZ(GameObject* o, float worldDegrees, float duration);
  static TweenRef localRotateZ(GameObject* o, float degrees, float duration);
  // Along world points, starting from where the object is; yoyo loops run back along the path.
  static TweenRef path(GameObject* o, std::vector<Vec3> worldPoints, float duration);
  // Image and label tweens target the Image or Text component.
  static TweenRef color(Image* image, Color target, float duration);
  static TweenRef color(Text* text, Color target, float duration);
  static TweenRef fade(Image* image, float alpha, float duration);
  static TweenRef fade(Text* text, float alpha, float duration);
  static TweenRef fill(Image* image, float amount, float duration);
  static TweenRef value(Object* target, float from, float to, float duration, std::function<void(float)> setter);
  template <typename V>
  static TweenRef to(Object* target, std::function<V()> getter, std::function<void(V)> setter, V end, float duration);
  // A callback after a delay of game time, tied to a target (skipped if the target goes).
  static TweenRef delayedCall(Object* target, float delay, std::function<void()> callback);

  static int kill(Object* target, bool complete = false);
  static int killObject(GameObject* o, bool complete = false);
  static void killAll(bool complete = false);
  static void pause(Object* target);
  static void resume(Object* target);
  static bool isTweening(Object* target);

  static TweenRef add(Object* target, float duration, std::unique_ptr<TweenDriver> driver);
};

template <typename V>
class ValueDriver final : public TweenDriver {
 public:
  ValueDriver(std::function<V()> get, std::function<void(V)> set, V end)
      : get_(std::move(get)), set_(std::move(set)), end_(end) {}
  void capture() override { start_ = get_(); }
  void apply(float e) override { set_(lerp(start_, end_, e)); }

 private:
  std::function<V()> get_;
  std::function<void(V)> set_;
  V start_{}, end_;
};

template <typename V>
TweenRef Tweens::to(Object* target, std::function<V()> getter, std::function<void(V)> setter, V end, float duration) {
  return add(target, duration, std::make_unique<ValueDriver<V>>(std::move(getter), std::move(setter), end));
}

}  // namespace zestoria
