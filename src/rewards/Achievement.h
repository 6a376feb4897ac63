#pragma once
#include <string>
#include <vector>

#include "rewards/Stage_targets.h"

namespace zestoria {

// A staged achievement of the player's record. Reserved: nothing fills it yet.
struct Achievement {
  std::string id;
  std::string started_at;
  int status = 0;
  int stage = 0;
  float bar_filling = 0;
  int collect_achive = 0;
  int no_collection = 0;
  std::vector<Stage_targets> stage_targets;
  std::string rank;
};

}  // namespace zestoria
