// The gol-gappa and hummus makers in their shipped scenes, and what all three makers share there: the
// sound loop or the sparkle, a plate nobody wants staying where it is, the hummus maker's count, looks
// and tutorial ids from what the shop sold, and each maker hidden until the level that first orders
// its dish.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "level/LevelHarness.h"
#include "level/Tutorial.h"
#include "platform/Image.h"
#include "platform/RecordingAudioService.h"
#include "platform/Services.h"
#include "services/SoundManager.h"
#include "stations/GolGappy.h"
#include "stations/GolGappyHolder.h"
#include "stations/GolGappyMaker.h"
#include "stations/Hummus.h"
#include "stations/HummusHolder.h"
#include "stations/HummusMaking.h"

namespace zestoria::test {
namespace {

class DishMakersTest : public LevelTest {
 protected:
  // A shipped level of the scene whose customers want `rows` and never lose patience.
  void playShipped(int level, int gpNumber, const char* scene, std::vector<std::vector<std::string>> rows = {{"A1"}}) {
    play({.level = level, .customerTime = 900, .gpNumber = gpNumber, .unlocks = shippedUnlocks(level), .rows = std::move(rows)},
         scene);
    closeGirlPopup();
  }
  static size_t effectsNow() { return Services::recordedAudio()->effectsPlayed; }
  // How many of the effects played since `since` are one of `clips`.
  static int plays(const std::vector<std::string>& clips, size_t since) {
    const auto& effects = Services::recordedAudio()->effects;
    const size_t skip = Services::recordedAudio()->effectsPlayed - effects.size();
    int n = 0;
    for (size_t i = since > skip ? since - skip : 0; i < effects.size(); ++i)
      n += std::find(clips.begin(), clips.end(), effects[i].clip) != clips.end() ? 1 : 0;
    return n;
  }
  static int requests(const std::string& id) {
    const auto& ids = Tutorial::instance->requestedIds;
    return static_cast<int>(std::count(ids.begin(), ids.end(), id));
  }
  static std::string sprite(GameObject* o) { return o->getComponent<Image>()->sprite(); }
};

// ---- The gol-gappa maker

TEST_F(DishMakersTest, TheGolGappaMakerPlaysItsFillingSoundEveryFourTenthsOfASecondUntilTheMakingEnds) {
  playShipped(14, 1, "IndianTables");
  auto* maker = componentOf<GolGappyMaker>("GolGappyMaker");
  const std::vector<std::string> filling = {SoundManager::instance->golGappyMaking};
  const size_t before = effectsNow();
  tapOnScreen("GolGappyMaker");
  ASSERT_TRUE(waitFor([&] { return !maker->isWorking; }, 10));
  // 5 s of making: a clip at 0, 0.4, ... 4.8 s.
  EXPECT_EQ(plays(filling, before), 13);
  EXPECT_EQ(plays(SoundManager::instance->sparckles, before), 0);
  const size_t after = effectsNow();
  seconds(2);
  EXPECT_EQ(plays(filling, after), 0) << "the loop outlived the making";
}

TEST_F(DishMakersTest, UnderInstantCookTheGolGappaMakerSparklesEndsOnTheNextFrameAndPlaysNoLoop) {
  playShipped(14, 1, "IndianTables");
  auto* maker = componentOf<GolGappyMaker>("GolGappyMaker");
  maker->activeInstantCooking();
  const size_t before = effectsNow();
  tapOnScreen("GolGappyMaker");
  frames(1);
  EXPECT_FALSE(maker->isWorking);
  EXPECT_EQ(plays(SoundManager::instance->sparckles, before), 1);
  EXPECT_EQ(plays({SoundManager::instance->golGappyMaking}, before), 0);
  EXPECT_NE(componentOf<GolGappyHolder>("GolGappyHolder0")->parked(), nullptr);
}

TEST_F(DishMakersTest, AGolGappaPlateNobodyWantsStaysInItsHolderAndTakesTheNextTap) {
  playShipped(14, 1, "IndianTables", {{"A1"}, {"A1"}});
  auto* maker = componentOf<GolGappyMaker>("GolGappyMaker");
  auto* holder = componentOf<GolGappyHolder>("GolGappyHolder0");
  tapOnScreen("GolGappyMaker");
  ASSERT_TRUE(waitFor([&] { return !maker->isWorking; }, 10));
  seconds(0.6);
  GameObject* plate = holder->parked();
  ASSERT_NE(plate, nullptr);
  const int offs = Tutorial::instance->offTutorialCalls;
  for (int tap = 0; tap < 2; ++tap) {
    tapOnScreen(plate);
    seconds(0.6);
    EXPECT_EQ(holder->parked(), plate) << "tap " << tap;
    EXPECT_FALSE(holder->isFree);
    EXPECT_FALSE(plate->getComponent<GolGappy>()->isSentToCustomer);
  }
  EXPECT_EQ(Tutorial::instance->offTutorialCalls, offs) << "a gol-gappa tap never hides the hint";
}

// ---- The hummus maker, refreshed by the level set-up from what the shop sold

struct HummusSteps {
  const char* name;
  int makerSteps, priceSteps;
  int count;  // plates per making
  const char* makerPicture;
  const char* platePicture;
};
void PrintTo(const HummusSteps& c, std::ostream* os) { *os << c.name; }
class HummusStepsTest : public DishMakersTest, public ::testing::WithParamInterface<HummusSteps> {};

TEST_P(HummusStepsTest, TheBoughtStepsGiveTheCountTheLooksAndAPlacementIdPerPlate) {
  const HummusSteps& c = GetParam();
  // What the shop writes: the step keys and the count (from 1) for the maker, the counter for the price.
  for (int step = 1; step <= c.makerSteps; ++step) storeInt(GameConstants::upgradeHummusMaking + std::to_string(step), 1);
  if (c.makerSteps > 0) storeInt(GameConstants::upgradeHummusMakingCount, 1 + c.makerSteps);
  if (c.priceSteps > 0) storeInt("hummasUpdateCounter", c.priceSteps);
  playShipped(125, 0, "SeaFood");
  seconds(0.6);  // the holders open half a second after the start
  auto* maker = componentOf<HummusMaking>("HummusMaking");
  ASSERT_TRUE(isShown("HummusMaking"));
  EXPECT_EQ(maker->hummusToMake, c.count);
  EXPECT_EQ(sprite(maker->gameObject()), c.makerPicture);
  EXPECT_EQ(sprite(maker->hummus.get()), c.platePicture);

  const int placed = requests("D1_2_Click");
  tapOnScreen("HummusMaking");
  seconds(0.1);
  EXPECT_EQ(requests("C1_3"), 0) << "sent before the timer hides";
  ASSERT_TRUE(waitFor([&] { return !maker->isWorking; }, 10));
  seconds(0.6);
  EXPECT_EQ(sprite(maker->gameObject()), c.makerPicture) << "the stir ends on the maker's own picture";
  EXPECT_EQ(requests("C1_3"), 1);
  EXPECT_EQ(requests("D1_2_Click") - placed, c.count);
  int parked = 0;
  for (int i = 0; i < 3; ++i) {
    GameObject* plate = componentOf<HummusHolder>("HummusHolder" + std::to_string(i))->parked();
    if (!plate) continue;
    ++parked;
    EXPECT_EQ(sprite(plate), c.platePicture);
  }
  EXPECT_EQ(parked, c.count);
}

INSTANTIATE_TEST_SUITE_P(Shop, HummusStepsTest,
                         ::testing::Values(HummusSteps{"NoneBought", 0, 0, 1, "hummusMaker0", "hummusPlate0"},
                                           HummusSteps{"OneEach", 1, 1, 2, "hummusMaker1", "hummusPlate1"},
                                           HummusSteps{"TwoEach", 2, 2, 3, "hummusMaker2", "hummusPlate2"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Each maker shows from the level that first orders its dish

struct Unlock {
  const char* maker;
  const char* scene;
  int level;  // the first level that orders the dish
  int gpNumber;
};
void PrintTo(const Unlock& c, std::ostream* os) { *os << c.maker; }
class MakerUnlockTest : public DishMakersTest, public ::testing::WithParamInterface<Unlock> {};

TEST_P(MakerUnlockTest, OnAFreshInstallTheMakerIsHiddenBeforeItsLevelAndShownFromIt) {
  const Unlock& c = GetParam();
  const std::string celebrated = GameConstants::unlockItemsStatus + c.maker + GameConstants::unlockItemsStatusParticles;
  playShipped(c.level - 1, c.gpNumber, c.scene);
  EXPECT_FALSE(isShown(c.maker));
  EXPECT_EQ(storedInt(celebrated), 0);
  playShipped(c.level, c.gpNumber, c.scene);
  EXPECT_TRUE(isShown(c.maker));
  EXPECT_EQ(storedInt(celebrated), 1);
}

INSTANTIATE_TEST_SUITE_P(ShippedScenes, MakerUnlockTest,
                         ::testing::Values(Unlock{"GolGappyMaker", "IndianTables", 14, 1},
                                           Unlock{"Tandoor", "BurgerBakeryTables", 55, 0},
                                           Unlock{"HummusMaking", "SeaFood", 125, 0}),
                         [](const auto& info) { return std::string(info.param.maker); });

}  // namespace
}  // namespace zestoria::test
