// The first stove family, stove by stove through the restaurant scenes: routing of a tapped source,
// the cook and burn times, the boosts, the tutorial level, the stored unlocks and the bin.
#include <gtest/gtest.h>

#include <algorithm>

#include "cooking/FishStove.h"
#include "cooking/KitchenTest.h"
#include "platform/RecordingAudioService.h"
#include "platform/Services.h"
#include "services/SoundManager.h"

namespace zestoria::test {
namespace {

class StoveCycleTest : public KitchenTest, public ::testing::WithParamInterface<StoveCase> {
 protected:
  // Sets the case's stored times; returns the cook time its stove uses.
  int setTimes(int cook, int burn) {
    const StoveCase& c = GetParam();
    setTime(c.cookTime, cook);
    if (c.burnTime) setTime(*c.burnTime, burn);
    return cook / c.cookDivisor;
  }
  // Taps the source and returns the clone it put on a stove.
  CookingItem* load(Stove& stove) {
    tapSource(GetParam().source);
    CookingItem* item = itemOn(stove);
    EXPECT_NE(item, nullptr) << "no item on " << stove.gameObject()->name();
    return item;
  }
  size_t trashSounds() const {
    const auto& clips = SoundManager::instance->trash;
    const auto& effects = Services::recordedAudio()->effects;
    return std::count_if(effects.begin(), effects.end(), [&](const RecordingAudioService::Effect& e) {
      return std::find(clips.begin(), clips.end(), e.clip) != clips.end();
    });
  }
};

// A tap makes one copy; it lands on the first free unlocked stove of its food, skipping a locked one;
// with none free the next copy is destroyed.
TEST_P(StoveCycleTest, ACopyLandsOnTheFirstFreeUnlockedStoveOrIsDestroyed) {
  const StoveCase& c = GetParam();
  playCase(c);
  const std::vector<Stove*> stoves = stovesOf(c);
  ASSERT_GE(stoves.size(), 2u);
  openOnly(stoves, 1);

  tapSource(c.source);
  ASSERT_EQ(clonesOf(c.source).size(), 1u);
  CookingItem* clone = clonesOf(c.source).front();
  EXPECT_EQ(itemOn(*stoves[1]), clone);
  EXPECT_EQ(clone->occupiesStove.get(), stoves[1]);
  EXPECT_EQ(clone->gameObject()->parent(), stoves[1]->gameObject());
  EXPECT_FALSE(stoves[1]->isFree);
  EXPECT_EQ(stoves[0]->itemOnStove, nullptr);
  EXPECT_FALSE(clone->isClickable);
  EXPECT_EQ(clone->nameOfItem, componentOf<CookingItem>(c.source)->nameOfItem);

  tapSource(c.source);
  EXPECT_EQ(clonesOf(c.source).size(), 1u);
  EXPECT_EQ(itemOn(*stoves[1]), clone);
}

// The item cooks for exactly its stored time after the 0.2 s load; where the stove burns, it burns
// after its stored burn time, which breaks the no-burnt-item side target once.
TEST_P(StoveCycleTest, CooksForItsStoredTimeThenBurnsAfterItsBurnTime) {
  const StoveCase& c = GetParam();
  playCase(c, /*sideTarget=*/1);
  const int cook = setTimes(8, 5);
  Stove& stove = *stovesOf(c).front();
  CookingItem* item = load(stove);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(stove.timeOfStoveForCook, static_cast<float>(cook));

  frames(kLoadFrames + framesOf(cook) - 1);
  EXPECT_FALSE(item->isCooked);
  frames(1);
  EXPECT_TRUE(item->isCooked);
  EXPECT_TRUE(stove.hasDoneCook);

  if (!c.burnTime) {
    seconds(30);
    EXPECT_TRUE(item->isCooked);
    EXPECT_FALSE(item->isBurnt);
    EXPECT_FALSE(gm().sideTargetStatus);
    EXPECT_TRUE(failures().empty());
    return;
  }
  frames(framesOf(5) - 1);
  EXPECT_FALSE(item->isBurnt);
  EXPECT_FALSE(gm().sideTargetStatus);
  frames(1);
  EXPECT_TRUE(item->isBurnt);
  EXPECT_FALSE(item->isCooked);
  EXPECT_TRUE(gm().sideTargetStatus);
  EXPECT_TRUE(stove.smoke.size() < 2 || stove.smoke[1]->activeSelf());

  seconds(10);
  EXPECT_EQ(failures(), std::vector<int>{3});
  EXPECT_FALSE(stove.isFree);  // until the burnt item is tapped
  EXPECT_EQ(itemOn(stove), item);
}

// Neither under the no-burn boost nor on level 1 does a cooked item burn; it waits to be taken.
TEST_P(StoveCycleTest, NoBurnUnderTheNoBurnBoostNorOnLevelOne) {
  const StoveCase& c = GetParam();
  for (bool boost : {true, false}) {
    SCOPED_TRACE(boost ? "no-burn boost" : "level 1");
    storeInt(GameConstants::autoOfStoves, boost ? 1 : 0);
    if (boost) {
      playCase(c);
    } else {
      // The rule follows the level number, whichever layout the scene shows on level 1.
      playKitchen(c.scene, 1);
      gm().gplays.at(c.layout)->setActive(true);
      object(c.source)->setActive(true);  // the unlock row of level 1 has no gol-gappa yet
    }
    const int cook = setTimes(2, 2);
    Stove& stove = *stovesOf(c).front();
    // The gulab-jamun stoves show from level 10 on.
    for (GameObject* o = stove.gameObject(); o; o = o->parent()) o->setActive(true);
    CookingItem* item = load(stove);
    ASSERT_NE(item, nullptr);
    frames(kLoadFrames + framesOf(cook) + framesOf(20));
    EXPECT_TRUE(item->isCooked);
    EXPECT_FALSE(item->isBurnt);
    EXPECT_EQ(itemOn(stove), item);
  }
}

// Under the instant-cook boost the item is cooked the frame after its 0.2 s load.
TEST_P(StoveCycleTest, InstantCookCooksInZeroSeconds) {
  const StoveCase& c = GetParam();
  storeInt(GameConstants::instantOfStoves, 1);
  playCase(c);
  setTimes(6, 6);
  Stove& stove = *stovesOf(c).front();
  CookingItem* item = load(stove);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(stove.timeOfStoveForCook, 0.0f);
  frames(kLoadFrames);
  EXPECT_FALSE(item->isCooked);
  frames(1);
  EXPECT_TRUE(item->isCooked);
}

// One tap bins a burnt item: the stove is free at once for the next item while the burnt one flies
// to the bin for 0.3 s; taps during the flight do nothing, so the bin is reported once.
TEST_P(StoveCycleTest, OneTapBinsABurntItemAndFreesTheStoveAtOnce) {
  const StoveCase& c = GetParam();
  if (!c.burnTime) GTEST_SKIP() << c.stoveClass << " never burns";
  playCase(c, /*sideTarget=*/2);
  const int cook = setTimes(1, 1);
  Stove& stove = *stovesOf(c).front();
  CookingItem* item = load(stove);
  ASSERT_NE(item, nullptr);
  frames(kLoadFrames + framesOf(cook) + framesOf(1));
  ASSERT_TRUE(item->isBurnt);
  EXPECT_FALSE(gm().sideTargetStatus);  // a burn is not a binned item

  const Ref<GameObject> burnt(item->gameObject());
  engine.tap(burnt.get());
  step();
  EXPECT_TRUE(stove.isFree);
  EXPECT_EQ(stove.itemOnStove, nullptr);
  EXPECT_FALSE(stove.timer->activeSelf());
  EXPECT_EQ(trashSounds(), 1u);

  engine.tap(burnt.get());  // on its way to the bin
  step();
  tapSource(c.source);
  EXPECT_NE(itemOn(stove), nullptr);
  EXPECT_NE(stove.itemOnStove, burnt);

  frames(15);
  EXPECT_TRUE(burnt.alive());
  frames(1);
  EXPECT_FALSE(burnt.alive());
  EXPECT_EQ(trashSounds(), 1u);
  EXPECT_TRUE(gm().sideTargetStatus);
  seconds(10);
  EXPECT_EQ(failures(), std::vector<int>{3});
}

// A stored unlock key of 1 opens a stove the scene locked; the others keep the scene's state.
TEST_P(StoveCycleTest, AStoredUnlockKeyOpensItsStove) {
  const StoveCase& c = GetParam();
  storeInt(*c.unlockKey + "1", 1);
  playCase(c);
  const std::vector<Stove*> stoves = stovesOf(c);
  ASSERT_GE(stoves.size(), 2u);
  EXPECT_FALSE(stoves[1]->isLocked);
  EXPECT_TRUE(stoves[1]->isFree);
  EXPECT_FALSE(stoves[1]->lockOfStove->activeSelf());
  if (auto* fryer = dynamic_cast<FishStove*>(stoves[1])) {
    EXPECT_TRUE(fryer->byDelfaultStove->activeSelf());
  }
  for (size_t i = 2; i < stoves.size(); ++i) {
    EXPECT_TRUE(stoves[i]->isLocked) << i;
    EXPECT_TRUE(stoves[i]->lockOfStove->activeSelf()) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(FirstFamily, StoveCycleTest, ::testing::ValuesIn(firstFamilyStoves()),
                         [](const ::testing::TestParamInfo<StoveCase>& info) { return info.param.stoveClass; });

}  // namespace
}  // namespace zestoria::test
