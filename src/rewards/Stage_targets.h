#pragma once

namespace zestoria {

// One stage of a staged achievement: the count to reach and its reward.
struct Stage_targets {
  int target = 0;
  int reward = 0;
};

}  // namespace zestoria
