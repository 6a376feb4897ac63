/*
 * Passes tasks between threads through one mutex-guarded list that drain() empties.
 */
#include "platform/MainThreadQueue.h"

namespace zestoria {

std::mutex& MainThreadQueue::mutex() {
  static std::mutex m;
  return m;
}

std::vector<std::function<void()>>& MainThreadQueue::tasks() {
  static std::vector<std::function<void()>> t;
  return t;
}

void MainThreadQueue::post(std::function<void()> task) {
  if (!task) return;
  std::lock_guard lock(mutex());
  tasks().push_back(std::move(task));
}

void MainThreadQueue::drain() {
  // Taking the list out first lets tasks run without the lock, so a task may itself post; that
  // work waits for the next drain.
  std::vector<std::function<void()>> now;
  {
    std::lock_guard lock(mutex());
    now.swap(tasks());
  }
  for (auto& task : now) task();
}

size_t MainThreadQueue::pending() {
  std::lock_guard lock(mutex());
  return tasks().size();
}

}  // namespace zestoria
