/*
 * Keeps two kinds of work that the engine resumes from the frame's clock: coroutines, stopped by
 * handle or owner, and delayed calls, found by owner and name. Both classes store their entries by
 * value in a vector and count them upward from 1. Their due passes take the same Clock, and each
 * keeps a pass depth beside per-entry flags.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "platform/Object.h"
#include "platform/Routine.h"

namespace zestoria {

struct Clock;
class Component;

// The running routines of one engine, resumed in start order once per frame.
class RoutineScheduler {
 public:
  ~RoutineScheduler();
  RoutineHandle start(Component* owner, Routine routine);
  void stop(RoutineHandle handle);
  void stopAllOf(Handle owner);
  bool isRunning(RoutineHandle handle) const;
  void resumeDue(const Clock& clock);
  size_t count() const;

 private:
  struct Record {
    uint64_t id;
    Handle owner;
    Routine::Handle root;
    bool stopped = false;
    bool running = false;
  };
  static bool due(const Routine::promise_type& p, const Clock& clock);
  void step(Record& r, const Clock& clock);
  void release(Record& r);
  void compact();
  // A pointer into records_ is good only until the vector grows or shifts, so look it up again
  // after either.
  Record* find(uint64_t id);

  std::vector<Record> records_;
  uint64_t nextId_ = 1;
  int passDepth_ = 0;
};

// Pending delayed calls of one engine, by owner component and method name.
class DelayedCalls {
 public:
  void add(Handle owner, const std::string& name, Ticks due, Ticks repeat, int64_t frame);
  void cancel(Handle owner, const std::string& name);
  void cancelAll(Handle owner);
  bool pending(Handle owner, const std::string& name) const;
  void runDue(const Clock& clock);
  size_t count() const;

 private:
  struct Call {
    uint64_t order;
    Handle owner;
    std::string name;
    Ticks due, repeat;
    int64_t frame;
    bool dead = false;
  };
  std::vector<Call> calls_;
  uint64_t nextOrder_ = 1;
  int passDepth_ = 0;
};

}  // namespace zestoria
