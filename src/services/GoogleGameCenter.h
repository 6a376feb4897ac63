#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "services/TopScore.h"

namespace zestoria {

// The game's facade for the games service (sign-in, leaderboards and achievements). Sign-in is
// always reported as done, so callers go straight to their score or achievement call; every other
// operation hands its arguments, in the callers' order, to the service behind it, which keeps or
// drops them. The ids come from GameConstants (coinsLeaderBoard, gemsLeaderBoard, ...).
class GoogleGameCenter final {
 public:
  GoogleGameCenter() = delete;

  // Empty until getTopScore fills it.
  static inline std::optional<TopScore> topScoreInfo;
  // The score getTopScore fills an empty record with.
  static constexpr int64_t kPlaceholderTopScore = 100;

  static void beginSignIn();
  static void signOut();
  static bool isSignedIn();  // always true
  static void showLeaderboard(const std::string& leaderboardid);
  static void showAcievements();
  static void SubmitScore(const std::string& leaderboardID, int64_t score);
  static void unlockAchievement(const std::string& achievementID);
  // Fills an empty topScoreInfo with the placeholder record; a filled one stays as it is.
  static void getTopScore(const std::string& leaderboardID);
  static void Log(const std::string& msg);
};

}  // namespace zestoria
