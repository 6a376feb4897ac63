#include "services/GoogleGameCenter.h"

#include "platform/Services.h"

namespace zestoria {

bool GoogleGameCenter::isSignedIn() { return true; }

void GoogleGameCenter::SubmitScore(const std::string& leaderboardID, int64_t score) {
  Services::gamesService().reportScore(leaderboardID, score);
}

void GoogleGameCenter::unlockAchievement(const std::string& achievementID) {
  Services::gamesService().unlockAchievement(achievementID);
}

}  // namespace zestoria
