#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>

#include "platform/Time.h"

namespace zestoria {

// Handle of a started routine. Routines are numbered in start order and numbers are never reused, so
// a handle of a finished or stopped routine is simply stale.
struct RoutineHandle {
  uint64_t id = 0;
  bool isNull() const { return id == 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

enum class WaitKind { None, Seconds, Realtime, NextFrame, Until };

// The return type of a timed routine: a C++20 coroutine that awaits seconds(t), secondsRealtime(t),
// nextFrame(), until(predicate) or another Routine (which runs to its end first).
class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    Ticks due = 0;
    int64_t waitFrame = 0;
    std::function<bool()> predicate;
    std::coroutine_handle<promise_type> child;   // a nested routine being awaited
    std::coroutine_handle<promise_type> parent;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    ~promise_type();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }
  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine runs it as a child; the caller resumes when it has finished.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  bool await_suspend(Handle caller);
  void await_resume() {}

 private:
  Handle handle_;
};

// Awaitables. Each records its wait on the awaiting routine; the engine's routine pass resumes it.
struct WaitSeconds {
  double seconds;
  bool realtime = false;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
struct WaitNextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate && predicate(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

inline WaitSeconds seconds(double s) { return WaitSeconds{s, false}; }
inline WaitSeconds secondsRealtime(double s) { return WaitSeconds{s, true}; }
inline WaitNextFrame nextFrame() { return {}; }
inline WaitUntil until(std::function<bool()> predicate) { return WaitUntil{std::move(predicate)}; }

}  // namespace zestoria
