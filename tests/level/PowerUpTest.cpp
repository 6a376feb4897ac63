// The power-up bar, the table decider and timed self-destruction.
#include <gtest/gtest.h>

#include <algorithm>

#include "cooking/StoveManager.h"
#include "data/GameConstants.h"
#include "level/AutoServeCustomerBoost.h"
#include "level/DestroyMe.h"
#include "level/Customer.h"
#include "level/LevelHarness.h"
#include "level/PowerUp.h"
#include "level/TableDecider.h"
#include "platform/Image.h"
#include "platform/Prefs.h"
#include "serving/PlateManager.h"
#include "serving/SauceManager.h"
#include "serving/VegitableManager.h"
#include "services/AdsManager.h"
#include "stations/DessertHolderManager.h"
#include "stations/GlassHolderManager.h"
#include "stations/WafleHolderManager.h"

namespace zestoria::test {
namespace {

// Plays levels through the harness and checks what they leave in the managers, the prefs and the
// scene objects; the bar and the timed removal get small scenes built by hand. A boost reaches a
// level only through its stored flag, so the boost tests write the flags, call play() and then
// read call counts, customers, stored values and sent events. Flags and counters are separate
// keys: a flag asks for a boost, its counter records that a level applied it. Flights and timeouts
// need seconds(), stepSeconds() or step() before their result can be checked.
const std::string* const kFlags[] = {&GameConstants::autoOfCustomer, &GameConstants::autoOfStoves,
                                     &GameConstants::instantOfStoves, &GameConstants::doubleCoins};
const std::string* const kCounters[] = {&GameConstants::noAngryBoostCounter, &GameConstants::noBurnBoostCounter,
                                        &GameConstants::instantCookingBoostCounter,
                                        &GameConstants::doubleCoinsBoostCounter};

// Must run before play(), because the boosts are applied while the level is set up.
void setAllFlags(int value) {
  for (const std::string* flag : kFlags) Prefs::setInt(*flag, value);
}

using PowerUpLevelTest = LevelTest;

// The boosts chosen on the map come on in the order no angry customers, no burn, instant cooking,
// double coins, each flying to the next slot, each counted once.
TEST_F(PowerUpLevelTest, StoredBoostsComeOnInOrderAndFlyToTheirSlots) {
  setAllFlags(1);
  play(LevelRecord{});
  // With an empty pool the loop below would pass without checking a single customer, so the test
  // stops here in that case.
  ASSERT_FALSE(pool().empty());
  for (Customer* c : pool()) EXPECT_TRUE(c->isAutoOn);
  EXPECT_EQ(componentOf<StoveManager>("StoveManager")->saveBurntPowerUpCalls, 1);
  EXPECT_EQ(componentOf<StoveManager>("StoveManager")->activeInstantCookingCalls, 1);
  EXPECT_EQ(componentOf<SauceManager>("SauceManager")->instantCookPowerUpCalls, 1);
  EXPECT_EQ(componentOf<VegitableManager>("VegitableManager")->activeInstantCookingCalls, 1);
  EXPECT_TRUE(gm().doubleCoinsOn);
  for (const std::string* counter : kCounters) EXPECT_EQ(storedInt(*counter), 1) << *counter;

  const std::vector<std::string> expected = {"HappyPowerUpActive", "NoBurnPowerUpActive", "QuickCookPowerUpActive",
                                             "2XCoinsPowerUpActive"};
  std::vector<std::string> boosts;
  // The level may send other events too, so only the four boost names are kept. The filter
  // preserves order and repeats, so comparing whole lists catches a swapped pair, a missing event
  // and a boost reported twice.
  for (const std::string& e : designEvents())
    if (std::find(expected.begin(), expected.end(), e) != expected.end()) boosts.push_back(e);
  EXPECT_EQ(boosts, expected);

  // Lets the four flights end; until then an icon is still on its way and its position matches no
  // slot.
  seconds(1);
  for (int i = 0; i < 4; ++i) {
    GameObject* icon = object("PowerUpIcon" + std::to_string(i));
    EXPECT_TRUE(icon->activeInHierarchy()) << i;
    EXPECT_TRUE(nearlyEqual(icon->transform().position(), object("PowerUpSlot" + std::to_string(i))->transform().position(), 0.01f))
        << i;
  }
}

// The level's end clears all four flags, won or failed; what they switched on stays on.
TEST_F(PowerUpLevelTest, TheLevelsEndClearsTheStoredFlags) {
  setAllFlags(1);
  LevelRecord record;
  record.rows = LevelRecord::numberedRows(4);
  play(record);
  seconds(24);
  for (int i = 0; i < 4; ++i) gm().sendNextCustomer();
  seconds(2);
  // Cleared flags say something about the level's end only if the level has ended, so the test
  // goes no further otherwise.
  ASSERT_TRUE(gm().isGameCompleted);
  for (const std::string* flag : kFlags) EXPECT_EQ(storedInt(*flag), 0) << *flag;
  EXPECT_TRUE(gm().doubleCoinsOn);
}

// A buffet table applies none of the boosts and keeps them stored for the next campaign level.
TEST_F(PowerUpLevelTest, BuffetTablesKeepTheBoostsForLater) {
  setAllFlags(1);
  LevelRecord record;
  record.level = 146;
  record.rows = LevelRecord::numberedRows(24);
  play(record, "IndianTableBuffet");
  for (Customer* c : pool()) EXPECT_FALSE(c->isAutoOn);
  EXPECT_FALSE(gm().doubleCoinsOn);
  EXPECT_FALSE(isShown("PowerUpIcon0"));
  for (const std::string* flag : kFlags) EXPECT_EQ(storedInt(*flag), 1) << *flag;
  // A boost that is held back must not be counted yet, or it would count a second time when a
  // later level applies it.
  for (const std::string* counter : kCounters) EXPECT_EQ(storedInt(*counter), 0) << *counter;
}

// The auto-serve boost switches auto-serve on in the plates and holders, then in the customers,
// and serves what is ready.
TEST_F(PowerUpLevelTest, AutoServeGoesThroughTheControllerToEveryServingManager) {
  play(LevelRecord{});
  componentOf<PowerUp>("PowerUpBar")->autoServePowerUpisActive();
  EXPECT_EQ(componentOf<PlateManager>("PlateManager")->autoServePowerUpisActiveCalls, 1);
  EXPECT_EQ(componentOf<GlassHolderManager>("GlassHolderManager")->autoServePowerUpisActiveCalls, 1);
  EXPECT_EQ(componentOf<WafleHolderManager>("WafleHolderManager")->autoServePowerUpisActiveCalls, 1);
  EXPECT_EQ(componentOf<DessertHolderManager>("DessertHolderManager")->autoServePowerUpisActiveCalls, 1);
  for (Customer* c : pool()) EXPECT_TRUE(c->isAutoServeOn);
  EXPECT_EQ(componentOf<PlateManager>("PlateManager")->serveReadyItemsCalls, 1);
  EXPECT_EQ(componentOf<DessertHolderManager>("DessertHolderManager")->serveReadyItemsCalls, 1);

  componentOf<PowerUp>("PowerUpBar")->clickOnAutoServePowerUp();
  EXPECT_TRUE(isShown("AutoServeParticles"));
  // Stored as 1 first, so that the 0 read below can only come from diableAutoServe() and not from
  // a key that was never set.
  storeInt(GameConstants::autoServeCustomers, 1);
  componentOf<PowerUp>("PowerUpBar")->diableAutoServe();
  EXPECT_FALSE(isShown("AutoServeParticles"));
  EXPECT_EQ(storedInt(GameConstants::autoServeCustomers), 0);
}

// A bar of three slots: the fourth icon goes to slot 0, over the first.
class PowerUpBarTest : public EngineTest {
 protected:
  // Builds the bar without a level. The slots lie 100 units apart (y 0, 100 and 200), far more
  // than the 0.01 tolerance, so an icon at the wrong slot cannot pass. The icons start hidden and
  // there is one more of them than there are slots.
  PowerUpBarTest() {
    AdsManager::CURRMODE = AdsManager::MODE_NONE;
    bar = engine.createObject("Bar")->addComponent<PowerUp>();
    for (int i = 0; i < 3; ++i) {
      GameObject* slot = engine.createObject("Slot" + std::to_string(i), bar->gameObject());
      slot->transform().setLocalPosition({0, 100.0f * i, 0});
      bar->positions.push_back(slot);
    }
    for (int i = 0; i < 4; ++i) {
      GameObject* icon = engine.createObject("Icon" + std::to_string(i), bar->gameObject());
      icon->setActive(false);
      bar->powerUpImages.push_back(icon->addComponent<Image>());
    }
  }
  PowerUp* bar = nullptr;
};

TEST_F(PowerUpBarTest, WithEverySlotTakenTheIconGoesToTheFirstSlot) {
  // No time passes between the four calls, so a slot has to be taken when its icon sets off. If it
  // were taken on arrival, all the icons would find slot 0 free and end up there.
  for (int number = 0; number < 4; ++number) bar->activePowerUp(number);
  stepSeconds(1);
  EXPECT_EQ(bar->positionStatus, (std::vector<bool>{true, true, true}));
  for (int i = 0; i < 4; ++i) {
    const Vec3 at = bar->powerUpImages[static_cast<size_t>(i)]->gameObject()->transform().position();
    // Icons 0, 1 and 2 belong at slots 0, 1 and 2; for icon 3, 3 % 3 gives slot 0 again.
    EXPECT_TRUE(nearlyEqual(at, bar->positions[static_cast<size_t>(i % 3)]->transform().position(), 0.01f)) << i;
  }
  bar->resetPowerUps();
  EXPECT_EQ(bar->positionStatus, (std::vector<bool>{false, false, false}));
}

// The table decider shows the second table above layout 1, else the first; the other one stays as
// the scene has it.
TEST_F(PowerUpLevelTest, TableDeciderShowsTheSecondTableAboveLayoutOne) {
  for (int layout : {0, 1, 2}) {
    LevelRecord record;
    record.gpNumber = layout;
    play(record);
    // Layouts 1 and 2 lie on either side of the limit. As the decider leaves the other table
    // alone, these two checks also rely on the scene keeping that table hidden.
    EXPECT_EQ(isShown("DiningTables0"), layout <= 1) << layout;
    EXPECT_EQ(isShown("DiningTables1"), layout > 1) << layout;
  }
}

using DestroyMeTest = EngineTest;

TEST_F(DestroyMeTest, RemovesItsObjectFiveSecondsAfterItStarts) {
  GameObject* effect = engine.createObject("Sparkle");
  effect->addComponent<DestroyMe>();
  // The plain pointer must not be used once the object is gone, so its life is followed through a
  // Ref.
  const Ref<GameObject> ref(effect);
  step();  // starts
  // Five seconds are 300 steps at 60 a second. The step above only starts the component; after 299
  // more the object must still be there, and the 300th removes it.
  step(5 * 60 - 1);
  EXPECT_TRUE(ref.alive());
  step();
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace zestoria::test
