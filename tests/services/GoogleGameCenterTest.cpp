/*
 * Checks that GoogleGameCenter passes score, achievement and sign-in calls straight on to the
 * games service, and that its top score gets a placeholder only while there is none.
 */
#include "CoreServicesFixture.h"
#include "data/GameConstants.h"
#include "services/GoogleGameCenter.h"

namespace zestoria::test {
namespace {

class GoogleGameCenterTest : public CoreServicesTest {
 protected:
  // topScoreInfo is static and outlives a test, so it is emptied before and after; a score left
  // behind would keep the placeholder from being filled in.
  GoogleGameCenterTest() { GoogleGameCenter::topScoreInfo.reset(); }
  ~GoogleGameCenterTest() override { GoogleGameCenter::topScoreInfo.reset(); }
  std::vector<std::string>& calls() { return Services::recordedGamesService()->calls; }
};

TEST_F(GoogleGameCenterTest, SignedInBeforeAnySignInAndCallsReachTheServiceInOrder) {
  // True although nobody has signed in, and still true after signOut() below. The exact call list
  // also shows that asking makes no service call.
  EXPECT_TRUE(GoogleGameCenter::isSignedIn());
  GoogleGameCenter::SubmitScore(GameConstants::gemsLeaderBoard, 12);
  GoogleGameCenter::unlockAchievement(GameConstants::achievmentNewWorldUnlock);
  GoogleGameCenter::showLeaderboard(GameConstants::coinsLeaderBoard);
  GoogleGameCenter::showAcievements();
  GoogleGameCenter::beginSignIn();
  GoogleGameCenter::signOut();
  EXPECT_TRUE(GoogleGameCenter::isSignedIn()) << "callers go straight to their score call";
  EXPECT_EQ(calls(), (std::vector<std::string>{"score zestoria_leaderboard_total_gems 12",
                                               "achievement zestoria_achievement_new_world",
                                               "showLeaderboard zestoria_leaderboard_level_coins", "showAchievements",
                                               "signIn", "signOut"}));
}

TEST_F(GoogleGameCenterTest, TopScoreIsFilledWithThePlaceholderOnlyWhenEmpty) {
  GoogleGameCenter::getTopScore(GameConstants::coinsLeaderBoard);
  // Stops the test here if nothing was filled in, because the next lines dereference the optional.
  ASSERT_TRUE(GoogleGameCenter::topScoreInfo);
  EXPECT_EQ(GoogleGameCenter::topScoreInfo->score, 100);
  EXPECT_FALSE(GoogleGameCenter::topScoreInfo->name.empty());

  // A score that is already there must survive the second request; the placeholder's 100 would
  // show up here if it were overwritten.
  GoogleGameCenter::topScoreInfo = TopScore{"Ada", 4200};
  GoogleGameCenter::getTopScore(GameConstants::coinsLeaderBoard);
  EXPECT_EQ(GoogleGameCenter::topScoreInfo, (TopScore{"Ada", 4200}));
}

}  // namespace
}  // namespace zestoria::test
