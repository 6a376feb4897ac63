#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace zestoria {

// Work handed to the main thread by other threads (an outside service finishing a fetch). The engine
// runs what was posted at the start of each frame, on the main thread, in the order it was posted.
class MainThreadQueue {
 public:
  static void post(std::function<void()> task);
  static void drain();
  static size_t pending();

 private:
  static std::mutex& mutex();
  static std::vector<std::function<void()>>& tasks();
};

}  // namespace zestoria
