/*
 * Defines the interface through which the game signs in, reports scores and unlocks achievements,
 * with an in-memory implementation. That one flips a flag on sign-in and sign-out and appends one
 * text entry to calls for each request, in call order, so a test can compare the whole sequence.
 * Asking isSignedIn() leaves no entry.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zestoria {

// Outside games service: sign-in state, leaderboard scores, achievements.
class GamesService {
 public:
  virtual ~GamesService() = default;
  virtual bool isSignedIn() const = 0;
  virtual void signIn(std::function<void(bool signedIn)> done) = 0;
  virtual void signOut() = 0;
  virtual void reportScore(const std::string& leaderboardId, int64_t score) = 0;
  virtual void unlockAchievement(const std::string& achievementId) = 0;
  virtual void showLeaderboard(const std::string& leaderboardId) = 0;
  virtual void showAchievements() = 0;
};

// Test backend and the desktop's local stand-in: signs in at once and records what it is given.
class RecordingGamesService final : public GamesService {
 public:
  bool isSignedIn() const override { return signedIn; }
  void signIn(std::function<void(bool)> done) override {
    signedIn = true;
    calls.push_back("signIn");
    // Runs before signIn() returns, with the flag and the entry already in place; an empty
    // callback is skipped.
    if (done) done(true);
  }
  void signOut() override {
    signedIn = false;
    calls.push_back("signOut");
  }
  void reportScore(const std::string& id, int64_t score) override {
    // For id "weekly" and score 120 the entry is "score weekly 120".
    calls.push_back("score " + id + " " + std::to_string(score));
  }
  void unlockAchievement(const std::string& id) override { calls.push_back("achievement " + id); }
  void showLeaderboard(const std::string& id) override { calls.push_back("showLeaderboard " + id); }
  void showAchievements() override { calls.push_back("showAchievements"); }
  bool signedIn = false;
  std::vector<std::string> calls;
};

}  // namespace zestoria
