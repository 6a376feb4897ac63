#pragma once
#include <cstdint>
#include <string>

namespace zestoria {

// The game's facade for the games service (leaderboards and achievements). Sign-in is always
// reported as done, so callers go straight to their score or achievement call; the service behind
// it keeps or drops what it is given.
class GoogleGameCenter final {
 public:
  GoogleGameCenter() = delete;

  static bool isSignedIn();
  static void SubmitScore(const std::string& leaderboardID, int64_t score);
  static void unlockAchievement(const std::string& achievementID);
};

}  // namespace zestoria
