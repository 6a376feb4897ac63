// The rate dialog before the level-complete dialog of a won level.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/GameConstants.h"
#include "level/LevelHarness.h"
#include "platform/RecordingApplicationServices.h"
#include "platform/Services.h"
#include "platform/Time.h"

namespace zestoria::test {
namespace {

constexpr const char* kPressedKey = "callRateDialogue";

class RateDialogueTest : public LevelTest {
 protected:
  void winLevel() {
    LevelRecord record;
    record.rows = LevelRecord::numberedRows(4);
    play(record);
    seconds(24);
    gm().getAndSetTargetesThing(100, 1, false);
    for (int i = 0; i < 4; ++i) gm().sendNextCustomer();
    seconds(2);
    ASSERT_TRUE(gm().isSucceeded);
  }
  bool sent(const std::string& event) const {
    const auto events = designEvents();
    return std::find(events.begin(), events.end(), event) != events.end();
  }
};

// Until Like or Don't like was pressed the dialog comes on the first won level and then on every
// second one; afterwards never, and the counter only grows.
TEST_F(RateDialogueTest, ComesOnEverySecondWinUntilAnswered) {
  struct Case {
    int counter, pressed;
    bool rate;
    int counterAfter;
  };
  for (Case c : {Case{0, 0, true, 1}, Case{1, 0, false, 2}, Case{2, 0, true, 1}, Case{3, 0, false, 4},
                 Case{0, 1, false, 1}, Case{2, 1, false, 3}}) {
    SCOPED_TRACE("counter " + std::to_string(c.counter) + ", pressed " + std::to_string(c.pressed));
    storeInt(GameConstants::dialogueCounter, c.counter);
    storeInt(kPressedKey, c.pressed);
    winLevel();
    EXPECT_EQ(isShown("RateDialogue"), c.rate);
    EXPECT_EQ(won(), !c.rate);
    EXPECT_EQ(storedInt(GameConstants::dialogueCounter), c.counterAfter);
  }
}

// The dialog stops the game once it has opened; "not now" resumes it and opens the level-complete
// dialog, leaving the overlay for it.
TEST_F(RateDialogueTest, PausesTheGameUntilAButtonIsPressed) {
  winLevel();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  seconds(0.6);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  tap("NotNowButton");
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(isShown("RateDialogue"));
  EXPECT_TRUE(isShown("RateLayer"));
  EXPECT_TRUE(won());
  EXPECT_TRUE(sent("Not Now Button Pressed from Rate Dialogue_gameplay"));
  EXPECT_EQ(storedInt(kPressedKey), 0);
}

TEST_F(RateDialogueTest, LikeAndDontLikeAreRememberedAndOpenTheStoreOrAMail) {
  auto& app = *Services::recordedApplication();
  app.settings["rateUrl"] = "https://store.example/details?id=";
  app.settings["supportEmail"] = "help@example.com";
  winLevel();
  tap("LikeButton");
  EXPECT_EQ(storedInt(kPressedKey), 1);
  ASSERT_EQ(app.opened.size(), 1u);
  EXPECT_EQ(app.opened[0], "https://store.example/details?id=test.zestoria");
  EXPECT_TRUE(sent("Like Button Pressed from Rate Dialogue_gameplay"));
  EXPECT_TRUE(won());

  storeInt(kPressedKey, 0);
  storeInt(GameConstants::dialogueCounter, 0);
  winLevel();
  tap("DontLikeButton");
  EXPECT_EQ(storedInt(kPressedKey), 1);
  ASSERT_EQ(app.opened.size(), 2u);
  EXPECT_EQ(app.opened[1].rfind("mailto:help@example.com?subject=", 0), 0u);
  EXPECT_TRUE(sent("Don't Like Button Pressed from Rate Dialogue_gameplay"));
}

// Regression: a press while the dialog was still opening let the opening finish afterwards and set
// the time scale to 0 again, with no dialog left to resume the game.
TEST_F(RateDialogueTest, APressDuringTheOpeningLeavesTheGameRunning) {
  winLevel();
  seconds(0.1);
  tap("NotNowButton");
  seconds(2);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(won());
}

}  // namespace
}  // namespace zestoria::test
