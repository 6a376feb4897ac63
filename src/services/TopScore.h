#pragma once
#include <cstdint>
#include <string>

namespace zestoria {

// A leaderboard's top entry as the games-service facade keeps it.
struct TopScore {
  std::string name;
  int64_t score = 0;
  friend bool operator==(const TopScore&, const TopScore&) = default;
};

}  // namespace zestoria
