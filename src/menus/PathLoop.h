#pragma once
#include "platform/Component.h"
#include "platform/Ease.h"

namespace zestoria {

// A decoration that moves its object round a named path of the scene from the start of the scene,
// restarting at the end of each pass. Members differ only in their row.
class PathLoop : public Component {
 public:
  struct Row {
    const char* path;  // a PointPath of world points
    float secondsPerPass;
    Ease ease;
  };

  void start() override;

 protected:
  explicit PathLoop(const Row& row) : row_(row) {}

 private:
  Row row_;
};

}  // namespace zestoria
