/*
 * Passes sign-in, sign-out, leaderboard, achievement and score requests straight to the games
 * service and uses no result of those calls, while the signed-in question and the top score are
 * answered locally without asking the service.
 */
#include "services/GoogleGameCenter.h"

#include "platform/Log.h"
#include "platform/Services.h"

namespace zestoria {
namespace {
// Shown for the top score until a real games service reports one.
const std::string kPlaceholderTopScoreName = "Zestoria Chef";
}  // namespace

void GoogleGameCenter::beginSignIn() { Services::gamesService().signIn(nullptr); }

void GoogleGameCenter::signOut() { Services::gamesService().signOut(); }

bool GoogleGameCenter::isSignedIn() { return true; }

void GoogleGameCenter::showLeaderboard(const std::string& leaderboardid) {
  Services::gamesService().showLeaderboard(leaderboardid);
}

void GoogleGameCenter::showAcievements() { Services::gamesService().showAchievements(); }

void GoogleGameCenter::SubmitScore(const std::string& leaderboardID, int64_t score) {
  Services::gamesService().reportScore(leaderboardID, score);
}

void GoogleGameCenter::unlockAchievement(const std::string& achievementID) {
  Services::gamesService().unlockAchievement(achievementID);
}

void GoogleGameCenter::getTopScore(const std::string& leaderboardID) {
  // The leaderboard id plays no part: the first call stores a score of 100, and later calls keep
  // whatever record is there.
  if (!topScoreInfo) topScoreInfo = TopScore{kPlaceholderTopScoreName, kPlaceholderTopScore};
}

void GoogleGameCenter::Log(const std::string& msg) { zestoria::Log::info(msg); }

}  // namespace zestoria
