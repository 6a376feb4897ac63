// The tutorial guide: every step of its table, each shown once per installation, the side-target bar,
// ids without a step, and the hand pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "data/GameConstants.h"
#include "level/LevelHarness.h"
#include "level/Tutorial.h"
#include "platform/Image.h"
#include "platform/RecordingAudioService.h"
#include "platform/Services.h"
#include "platform/Text.h"

namespace zestoria::test {
namespace {

struct Step {
  const char* id;
  const char* flag;  // the stored key, as the saves hold it
  int bubble;
  int tapsOn;  // -1: none
  const char* event;
};

const Step kSteps[] = {
    {"PL1", "isBreadReadyTutorialDone", 9, 13, "tutorial_t1"},
    {"PL1STOVE", "isBreadStoveReadyTutorialDone", 10, -1, nullptr},
    {"PL1PLATE", "isBreadPlateReadyTutorialDone", 11, -1, nullptr},
    {"GG1", "isGoalGappayReadyTutorialDone", 17, 14, nullptr},
    {"GG1WATER", "isGoalGappayWaterReadyTutorialDone", 20, 10, nullptr},
    {"GG1PLATE", "isGoalGappayPlateReadyTutorialDone", 19, -1, nullptr},
    {"GJ", "isGhulabJaminReadyTutorialDone", 12, 16, nullptr},
    {"GJSTOVE", "isGhulabJaminStoveReadyTutorialDone", 13, -1, nullptr},
    {"GJPLATE", "isGhulabJaminPlateReadyTutorialDone", 14, -1, nullptr},
    {"NARIAL", "isNarialReadyTutorialDone", 15, 15, nullptr},
    {"NARIALPLATE", "isNarialPlateReadyTutorialDone", 16, -1, nullptr},
    {"LobsterButton", "isLobsterTutorialDone", 9, 10, "tutorial_t2"},
    {"LobsterStove", "isLobsterStoveTutorialDone", 20, -1, nullptr},
    {"LobsterPlate", "isLobsterPlateTutorialDone", 16, -1, nullptr},
    {"FishButton", "isFishTutorialDone", 10, 9, nullptr},
    {"FishStove", "isFishStoveTutorialPlayed", 21, -1, nullptr},
    {"FishPlate", "isFishPlateTutorialPlayed", 17, -1, nullptr},
    {"LemonDrinkD6", "LemonDrinkTutorial", 15, -1, nullptr},
    {"Soup", "isSoupTutorialDone", 14, 11, nullptr},
    {"SoupClickable", "isSoupReadyTutorialDone", 22, -1, nullptr},
    {"BURGER", "isPattyBunTutorialPlayed", 0, 0, "tutorial_t3"},
    {"BURGERPATTY", "isPattyTutorialPlayed", 1, 1, nullptr},
    {"PATTYCOOKED", "isPattyStoveTutorialPlayed", 2, 2, nullptr},
    {"D1", "isColdDrinkTutorialPlayed", 4, 0, nullptr},
    {"CAKE_BOWL", "isCakeBowlTutorialPlayed", 10, 13, "tutorial_t4"},
    {"Oven", "isOvenCakeTutorialPlayed", 7, 12, nullptr},
    {"CAKE_0", "isPlateCakeTutorialPlayed", 8, 13, nullptr},
    {"CREAMWHITE", "isCakeCreamWhiteTutorialPlayed", 11, 14, nullptr},
    {"D2", "isCofeeDrinkTutorialPlayed", 6, 10, nullptr},
    {"W1", "isWafleTutorialPlayed", 9, 11, nullptr},
    {"EggButton", "isEggButtonTutorialPlayed", 0, 0, "tutorial_t5"},
    {"EggCooked", "isEggCookedTutorialPlayed", 1, 1, nullptr},
    {"EggCookedPlate", "isEggPlateTutorialPlayed", 2, 3, nullptr},
    {"EggBreadButton", "isEggPlateBreadTutorialPlayed", 3, 2, nullptr},
    {"PanCakeButton", "isPanCakeTutorialPlayed", 4, 4, nullptr},
    {"PanCakeStove", "isPanCakeStoveTutorialPlayed", 5, 5, nullptr},
    {"PanCakePlate", "isPanCakePlateTutorialPlayed", 6, 6, nullptr},
    {"D3Drink", "isD3TutorialPlayed", 7, 7, nullptr},
    {"D4Drink", "isD4TutorialPlayed", 8, 8, nullptr},
};

bool tapsOn(const Ref<GameObject>& o) { return o->getComponent<Image>()->tapTarget(); }

class TutorialTest : public LevelTest {
 protected:
  // A level whose own hints come only after 5 s, so the guide is the test's until then.
  Tutorial& start(const std::string& scene = "IndianTables") {
    play(LevelRecord{}, scene);
    return *Tutorial::instance;
  }
  // Everything hidden and every tutorial object without taps, with the hand pulsing somewhere.
  void resetScreen(Tutorial& guide) {
    guide.offTutorial();
    for (const auto& o : gm().objectsForTutorial) o->getComponent<Image>()->setTapTarget(false);
    guide.MoveHandOnPositionAndClick(object("PauseButton"));
  }
  std::vector<int> bubblesShown(const Tutorial& guide) const {
    std::vector<int> shown;
    for (size_t n = 0; n < guide.bgsForTutorial.size(); ++n)
      if (guide.bgsForTutorial[n]->activeInHierarchy()) shown.push_back(static_cast<int>(n));
    return shown;
  }
  std::vector<int> tapsSwitchedOn() const {
    std::vector<int> on;
    for (size_t i = 0; i < gm().objectsForTutorial.size(); ++i)
      if (tapsOn(gm().objectsForTutorial[i])) on.push_back(static_cast<int>(i));
    return on;
  }
  long eventCount(const std::string& name) const {
    const auto events = designEvents();
    return std::count(events.begin(), events.end(), name);
  }
};

// Each step shows its bubble, switches taps on for its tutorial object, sends its event and stores
// its flag; sent again it only hides the hand.
TEST_F(TutorialTest, EveryStepRunsOncePerInstallation) {
  Tutorial& guide = start();
  ASSERT_EQ(guide.bgsForTutorial.size(), 23u);
  for (const Step& s : kSteps) {
    SCOPED_TRACE(s.id);
    ASSERT_EQ(storedInt(s.flag), 0);
    resetScreen(guide);
    ASSERT_TRUE(isShown("TutorialHand"));
    const long events = s.event ? eventCount(s.event) : 0;
    guide.sendIDForTutorial(s.id);
    EXPECT_EQ(storedInt(s.flag), 1);
    EXPECT_EQ(bubblesShown(guide), std::vector<int>{s.bubble});
    EXPECT_EQ(componentOf<Text>("TutorialBarText")->text(), "Tap Here");
    EXPECT_EQ(tapsSwitchedOn(), s.tapsOn < 0 ? std::vector<int>{} : std::vector<int>{s.tapsOn});
    if (s.event) {
      EXPECT_EQ(eventCount(s.event) - events, 1);
    }
    EXPECT_FALSE(isShown("TutorialHand"));

    resetScreen(guide);
    guide.sendIDForTutorial(s.id);
    EXPECT_TRUE(bubblesShown(guide).empty());
    EXPECT_TRUE(tapsSwitchedOn().empty());
    if (s.event) {
      EXPECT_EQ(eventCount(s.event) - events, 1);
    }
    EXPECT_FALSE(isShown("TutorialHand"));
  }
}

// "A3" stores its flag and gives its object its taps, but hides every bubble again at once; once
// shown it still hides them.
TEST_F(TutorialTest, A3HidesItsOwnBubbleAtOnce) {
  Tutorial& guide = start();
  resetScreen(guide);
  guide.sendIDForTutorial("PL1");
  guide.sendIDForTutorial("UseForSidetutprial1");
  guide.sendIDForTutorial("A3");
  EXPECT_EQ(storedInt("isPattyVegiTutorialPlayed"), 1);
  EXPECT_TRUE(tapsOn(gm().objectsForTutorial[7]));
  EXPECT_TRUE(bubblesShown(guide).empty());
  EXPECT_FALSE(isShown("TutorialBar"));

  guide.typeWordOnDialogueOfCharacter("Tap Here", 4);
  guide.sendIDForTutorial("A3");
  EXPECT_TRUE(bubblesShown(guide).empty());
}

// An id without a step is common (stations send theirs whenever an item is ready): it stores and
// shows nothing and only hides the hand.
TEST_F(TutorialTest, AnIdWithoutAStepChangesNothing) {
  Tutorial& guide = start();
  for (const char* id : {"B1_2", "A1", "C1_0_Click", "pl1", "PL1 ", "", "UseForSidetutprial0", "UseForSidetutprial4"}) {
    SCOPED_TRACE(id);
    resetScreen(guide);
    guide.sendIDForTutorial(id);
    EXPECT_TRUE(bubblesShown(guide).empty());
    EXPECT_TRUE(tapsSwitchedOn().empty());
    EXPECT_FALSE(isShown("TutorialBar"));
    EXPECT_FALSE(isShown("TutorialHand"));
  }
  for (const Step& s : kSteps) EXPECT_EQ(storedInt(s.flag), 0) << s.flag;
  for (int n = 0; n <= 4; ++n) EXPECT_EQ(storedInt("RunTutorialForSideTarget_" + std::to_string(n)), 0) << n;
}

// On a fresh installation a level with a side target shows its rule once; another rule shows once
// of its own.
TEST_F(TutorialTest, EachSideTargetRuleShowsOnce) {
  struct Case {
    int sideTarget;
    const char* text;  // empty: the bar stays hidden
  };
  const Case cases[] = {
      {2, "Don't DISPOSE any item!"}, {2, ""}, {3, "No Customer should get ANGRY!"},
      {1, "No Item should BURN!"},    {1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sideTarget) + " " + c.text);
    LevelRecord record;
    record.sideTarget = c.sideTarget;
    play(record);
    EXPECT_EQ(isShown("TutorialBar"), *c.text != '\0');
    if (*c.text) {
      EXPECT_EQ(componentOf<Text>("TutorialBarText")->text(), c.text);
    }
    EXPECT_EQ(storedInt("RunTutorialForSideTarget_" + std::to_string(c.sideTarget)), 1);
  }
}

// With the guide's object inactive the step still stores its flag, plays its sound and gives the
// taps, but shows no bubble, then or later.
TEST_F(TutorialTest, AnInactiveGuideStoresTheStepWithoutShowingIt) {
  Tutorial& guide = start();
  resetScreen(guide);
  guide.gameObject()->setActive(false);
  const size_t sounds = Services::recordedAudio()->effects.size();
  guide.sendIDForTutorial("PL1");
  EXPECT_EQ(storedInt("isBreadReadyTutorialDone"), 1);
  ASSERT_GT(Services::recordedAudio()->effects.size(), sounds);
  EXPECT_EQ(Services::recordedAudio()->effects.back().clip, "itemThrow");
  EXPECT_TRUE(tapsOn(gm().objectsForTutorial[13]));
  guide.gameObject()->setActive(true);
  EXPECT_TRUE(bubblesShown(guide).empty());
  guide.sendIDForTutorial("PL1");
  EXPECT_TRUE(bubblesShown(guide).empty());
}

// A scene with fewer bubbles or tutorial objects than a step names: the step stores its flag, shows
// and unlocks nothing out of range, and the level goes on.
TEST_F(TutorialTest, AStepBeyondTheScenesListsDoesNothingOutOfRange) {
  Tutorial& guide = start();
  gm().objectsForTutorial.resize(5);
  guide.bgsForTutorial.resize(3);
  LogCapture log;
  for (const char* id : {"PL1", "FishButton", "GJ", "EggButton"}) guide.sendIDForTutorial(id);
  EXPECT_EQ(storedInt("isFishTutorialDone"), 1);
  EXPECT_EQ(bubblesShown(guide), std::vector<int>{0});  // EggButton's bubble 0 is there
  EXPECT_TRUE(tapsOn(gm().objectsForTutorial[0]));
  EXPECT_TRUE(log.contains("no tutorial object 13"));
  EXPECT_TRUE(log.contains("no hint bubble 9"));
  seconds(1);
}

// The hand pulses on its target and catches up with it at every peak; hiding the hints stops it.
TEST_F(TutorialTest, TheHandFollowsAMovingTarget) {
  Tutorial& guide = start();
  GameObject* target = engine.createObject("HandTarget");
  target->transform().setPosition({100, 50, 0});
  guide.MoveHandOnPositionAndClick(target);
  GameObject* hand = object("TutorialHand");
  ASSERT_TRUE(isShown("TutorialHand"));
  EXPECT_FLOAT_EQ(hand->transform().position().x, 100);

  target->transform().setPosition({-300, 20, 0});
  seconds(0.2);
  EXPECT_FLOAT_EQ(hand->transform().position().x, 100);  // not before the peak
  seconds(0.15);
  EXPECT_FLOAT_EQ(hand->transform().position().x, -300);
  target->transform().setPosition({400, 0, 0});
  seconds(0.7);  // the next peak, 0.6 s on
  EXPECT_FLOAT_EQ(hand->transform().position().x, 400);

  guide.offTutorial();
  EXPECT_FALSE(isShown("TutorialHand"));
  const Vec3 scale = hand->transform().localScale();
  seconds(1);
  EXPECT_EQ(hand->transform().localScale(), scale);

  guide.MoveHandOnPositionAndClick(nullptr);
  EXPECT_FALSE(isShown("TutorialHand"));
}

// The first play of level 1: every tutorial object starts without taps; 8 s in, the platter bread's
// bubble shows above it and the bread takes taps again.
TEST_F(TutorialTest, TheFirstLevelTeachesThePlatterBread) {
  LevelRecord record;
  record.level = 1;
  record.subLevel = 0;
  play(record);
  for (const auto& o : gm().objectsForTutorial) EXPECT_FALSE(tapsOn(o));
  untilLevelTime(7.9);
  EXPECT_FALSE(isShown("TutorialBubble9"));
  untilLevelTime(8.1);
  ASSERT_TRUE(isShown("TutorialBubble9"));
  GameObject* bread = object("PlatterBreadSource");
  EXPECT_TRUE(tapsOn(bread));
  EXPECT_EQ(gm().objectsForTutorial[13].get(), bread);
  const Vec3 bubble = object("TutorialBubble9")->transform().position();
  EXPECT_NEAR(bubble.x, bread->transform().position().x, 0.01f);
  EXPECT_GT(bubble.y, bread->transform().position().y);
  EXPECT_EQ(eventCount("tutorial_t1"), 1);
}

}  // namespace
}  // namespace zestoria::test
