// The cake maker, the pie oven and the dessert hub in the burger-bakery scene: batches by tier,
// parking on the first open holder or the trash, the flip-book's pace, holders opened by their keys,
// serving by tap and under the auto-serve boost, and a dessert that is never paid twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/Customer.h"
#include "level/LevelHarness.h"
#include "platform/Image.h"
#include "platform/RecordingAudioService.h"
#include "platform/Services.h"
#include "stations/Cake.h"
#include "stations/CakeHolder.h"
#include "stations/CakeMaker.h"
#include "stations/DessertHolderManager.h"
#include "stations/Pie.h"
#include "stations/PieHolder.h"
#include "stations/PieMaker.h"

namespace zestoria::test {
namespace {

using Property = ItemsEconomy::Property;
constexpr int kMakingSeconds = 6;
constexpr double kWayIn = 0.2 + 0.3 + 0.1;  // both legs of the way in, and a frame or two
constexpr double kFlight = 0.8;            // from the match to the payment, with slack

class DessertTest : public LevelTest {
 protected:
  DessertTest() { storeInt(GameConstants::dialogueCounter, 1); }  // no rate dialog

  // Level 55 of the burger band (layout 0, the cake maker's) or 72 of the bakery (layout 1, the pie
  // oven's), with the given bought maker steps and customers that never lose patience.
  void playDesserts(int level, std::vector<std::vector<std::string>> rows, int gpNumber = 0) {
    ItemsEconomy::instance->set(Property::TIMER_OF_CAKE_MAKING, kMakingSeconds);
    ItemsEconomy::instance->set(Property::TIMER_OF_PIE_MAKING, kMakingSeconds);
    LevelRecord record;
    record.level = level;
    record.gpNumber = gpNumber;
    record.rows = std::move(rows);
    record.customerTime = 900;
    play(record, "BurgerBakeryTables");
    servedBefore_ = storedInt(GameConstants::dishServingCounter);
  }
  static void buy(const std::string& prefix, std::initializer_list<int> steps) {
    for (int step : steps) storeInt(prefix + std::to_string(step), 1);
  }

  CakeMaker& maker() const { return *gm().cakeMaker; }
  PieMaker& oven() const { return *gm().pieMaker; }
  DessertHolderManager& hub() const { return *gm().dessertHolderManager; }
  CakeHolder& cakeHolder(int i) const { return *componentOf<CakeHolder>("CakeHolder" + std::to_string(i)); }
  PieHolder& pieHolder(int i) const { return *componentOf<PieHolder>("PieHolder" + std::to_string(i)); }
  static std::string sprite(const Component& c) { return c.getComponent<Image>()->sprite(); }

  // Taps the maker and runs until its batch has been handed over and has reached the holders.
  void makeCakes() {
    tap("CakeMaker");
    seconds(kMakingSeconds + kWayIn);
  }
  void bakePies() {
    tap("PieMaker");
    seconds(kMakingSeconds + kWayIn);
  }
  // Runs frames until n customers are seated and show their orders.
  void waitForCustomers(size_t n) {
    while (seated().size() < n && levelTime() < 60) frames(1);
    ASSERT_GE(seated().size(), n);
    for (size_t i = 0; i < n; ++i) waitForOrder(*seated()[i]);
  }
  // Items served since the level started (the stored serving counter).
  int servedItems() const { return storedInt(GameConstants::dishServingCounter) - servedBefore_; }
  int rewards() const {
    int coins = 0;
    for (Customer* c : pool()) coins += c->rewardOfItems;
    return coins;
  }

 private:
  int servedBefore_ = 0;
};

// Tier 2 makes three cakes; with holders 0 and 2 open, the first two are parked and the third flies
// to the trash, where it goes. On its way it has no holder, so a tap does not serve it.
TEST_F(DessertTest, TierTwoWithTwoOpenHoldersParksTwoAndThrowsTheThird) {
  buy(GameConstants::upgradeCakeMaker, {2});
  playDesserts(55, {{"C1"}});
  waitForCustomers(1);
  ASSERT_FALSE(cakeHolder(1).isFree && !cakeHolder(1).isLocked);

  tap("CakeMaker");
  seconds(kMakingSeconds);
  while (!maker().cakeClone) frames(1);
  GameObject* thrown = maker().cakeClone.get();
  Cake& third = *thrown->getComponent<Cake>();
  EXPECT_NE(cakeHolder(0).cakeOnPlace.get(), nullptr);
  EXPECT_NE(cakeHolder(2).cakeOnPlace.get(), nullptr);
  EXPECT_EQ(cakeHolder(1).cakeOnPlace.get(), nullptr);
  EXPECT_FALSE(third.cakeHolder);
  engine.tap(thrown);
  frames(1);
  EXPECT_FALSE(third.isSentToCustomer);
  EXPECT_EQ(servedItems(), 0);

  const Ref<GameObject> gone(thrown);
  seconds(0.4);
  EXPECT_FALSE(gone.alive());
  EXPECT_EQ(object("DessertTrash")->transform().position().x, 880);
}

// The tier follows the highest bought key ("2" tested first): the cakes per batch, the flip-book's
// steps, the maker's and the template cake's pictures; the working frames are as many as the top
// tier's, the tier's own first.
TEST_F(DessertTest, TheBoughtTierSetsTheBatchStepsAndPictures) {
  struct Case {
    std::vector<int> bought;
    int tier, cakes, steps;
  };
  const Case cases[] = {{{}, 0, 1, 3}, {{1}, 1, 2, 6}, {{2}, 2, 3, 9}, {{1, 2}, 2, 3, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tier);
    for (int step : {1, 2}) storeInt(GameConstants::upgradeCakeMaker + std::to_string(step), 0);
    for (int step : c.bought) storeInt(GameConstants::upgradeCakeMaker + std::to_string(step), 1);
    playDesserts(55, {{"C1"}});
    const std::string t = std::to_string(c.tier);
    EXPECT_EQ(maker().cakeToMake, c.cakes);
    EXPECT_EQ(maker().limmitOfCutting, c.steps);
    EXPECT_EQ(sprite(maker()), "cakeMaker" + t);
    EXPECT_EQ(maker().fullCake, "cakeMaker" + t);
    EXPECT_EQ(sprite(*maker().cakes->getComponent<Cake>()), "cake" + t);
    EXPECT_EQ(maker().cakeCuttingAnimation.size(), maker().cake3CuttAnimation.size());
    EXPECT_EQ(maker().cakeCuttingAnimation.front(), "cakeCutWhole" + t);
  }

  // A tier's list shorter than the top tier's leaves the later working frames empty.
  for (int step : {1, 2}) storeInt(GameConstants::upgradeCakeMaker + std::to_string(step), 0);
  maker().cake1CuttAnimation = {"a", "b"};
  maker().upgradeItem();
  std::vector<std::string> expected(maker().cake3CuttAnimation.size());
  expected[0] = "a";
  expected[1] = "b";
  EXPECT_EQ(maker().cakeCuttingAnimation, expected);
}

// The flip-book's step is the making time over the tier's steps: with 6 s, 2 s at tier 0 and 2/3 s
// at tier 2. Its first frame shows at once, a batch shows as many frames as its steps, and the next
// batch goes on from the following frame.
TEST_F(DessertTest, TheFlipBookStepIsTheMakingTimeOverTheSteps) {
  struct Case {
    int boughtStep;  // 0: none
    double step;
    int frames;
  };
  for (const Case& c : {Case{0, 2.0, 3}, Case{2, 2.0 / 3.0, 9}}) {
    SCOPED_TRACE(c.frames);
    storeInt(GameConstants::upgradeCakeMaker + "2", c.boughtStep == 2 ? 1 : 0);
    playDesserts(55, {{"C1"}});
    ItemsEconomy::instance->set(Property::TIMER_OF_CAKE_MAKING, 6);
    std::vector<double> changes;
    tap("CakeMaker");
    const double start = levelTime();
    changes.push_back(0);
    int counter = maker().counterOfCake;
    while (maker().isWorking) {
      frames(1);
      if (maker().counterOfCake != counter) {
        counter = maker().counterOfCake;
        changes.push_back(levelTime() - start);
      }
    }
    ASSERT_EQ(static_cast<int>(changes.size()), c.frames);
    for (size_t i = 1; i < changes.size(); ++i) EXPECT_NEAR(changes[i] - changes[i - 1], c.step, 1.0 / 60);
    EXPECT_EQ(maker().counterOfCake, c.frames);
    const std::string lastShown = sprite(maker());
    EXPECT_EQ(lastShown, maker().cakeCuttingAnimation[static_cast<size_t>(c.frames - 1)]);

    seconds(1);
    tap("CakeMaker");
    const size_t next = static_cast<size_t>(c.frames) % maker().cakeCuttingAnimation.size();
    EXPECT_EQ(sprite(maker()), maker().cakeCuttingAnimation[next]);
    EXPECT_EQ(maker().counterOfCake, static_cast<int>(next) + 1);
  }
}

// Holder 1 opens only with its own key, "UPGRADE_CAKE_MAKER_1"; holder 0 is open in the scene.
TEST_F(DessertTest, AHolderOpensOnlyWithItsKey) {
  struct Case {
    std::vector<int> bought;
    bool holder1Open, holder2Open;
  };
  const Case cases[] = {{{}, false, false}, {{1}, true, false}, {{2}, false, true}, {{1, 2}, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bought.size());
    for (int step : {1, 2}) storeInt(GameConstants::upgradeCakeMaker + std::to_string(step), 0);
    for (int step : c.bought) storeInt(GameConstants::upgradeCakeMaker + std::to_string(step), 1);
    playDesserts(55, {{"C1"}});
    EXPECT_FALSE(cakeHolder(0).isLocked);
    EXPECT_EQ(!cakeHolder(1).isLocked, c.holder1Open);
    EXPECT_EQ(!cakeHolder(2).isLocked, c.holder2Open);
  }
}

// Switched on with two cakes parked, the boost serves both at once; a cake that arrives later serves
// itself on arrival. Served cakes are hidden, not destroyed.
TEST_F(DessertTest, TheBoostServesParkedCakesAndLaterOnesOnArrival) {
  buy(GameConstants::upgradeCakeMaker, {1});
  playDesserts(55, {{"C1"}, {"C1"}, {"C1"}});
  makeCakes();
  const Ref<Cake> first = cakeHolder(0).cakeOnPlace;
  const Ref<Cake> second = cakeHolder(1).cakeOnPlace;
  ASSERT_TRUE(first && second);
  waitForCustomers(2);

  gm().autoServePowerUpisActive();
  EXPECT_TRUE(first->isSentToCustomer);
  EXPECT_TRUE(second->isSentToCustomer);
  seconds(kFlight);
  EXPECT_EQ(servedItems(), 2);
  for (const Ref<Cake>& served : {first, second}) {
    ASSERT_TRUE(served.alive());
    EXPECT_FALSE(served->gameObject()->activeSelf());
  }
  EXPECT_TRUE(cakeHolder(0).isFree);
  EXPECT_TRUE(cakeHolder(1).isFree);

  while (!someoneWaitsFor("C1") && levelTime() < 60) frames(1);  // the third customer
  ASSERT_TRUE(someoneWaitsFor("C1"));
  tap("CakeMaker");
  seconds(kMakingSeconds);
  const Ref<Cake> later = maker().cakeClone->getComponent<Cake>();
  ASSERT_TRUE(later);
  EXPECT_FALSE(later->isClickable);  // born with auto-serve from the template
  seconds(kWayIn + kFlight);
  EXPECT_EQ(servedItems(), 3);
}

// The price is read from the economy when the cake is served, not when it was made.
TEST_F(DessertTest, TheCakesPriceIsReadWhenItIsServed) {
  playDesserts(55, {{"C1"}});
  ItemsEconomy::instance->set(Property::PRICE_OF_CAKE, 16);
  makeCakes();
  waitForCustomers(1);
  ItemsEconomy::instance->set(Property::PRICE_OF_CAKE, 25);
  engine.tap(cakeHolder(0).cakeOnPlace->gameObject());
  frames(1);
  seconds(kFlight);
  EXPECT_EQ(rewards(), 25);
  EXPECT_TRUE(cakeHolder(0).isFree);
}

// A second tap while a batch runs changes nothing and plays nothing: one batch, at its own time.
TEST_F(DessertTest, ASecondTapOnAWorkingMakerDoesNothing) {
  buy(GameConstants::upgradeCakeMaker, {1});
  playDesserts(55, {{"C1"}});
  tap("CakeMaker");
  seconds(2);
  const size_t played = Services::recordedAudio()->effectsPlayed;
  const int counter = maker().counterOfCake;
  tap("CakeMaker");
  EXPECT_EQ(Services::recordedAudio()->effectsPlayed, played);
  EXPECT_EQ(maker().counterOfCake, counter);
  seconds(kMakingSeconds - 2 + kWayIn);
  EXPECT_FALSE(maker().isWorking);
  EXPECT_TRUE(cakeHolder(0).cakeOnPlace && cakeHolder(1).cakeOnPlace);
  seconds(2);
  EXPECT_FALSE(cakeHolder(2).cakeOnPlace);  // no second batch came
}

// A cake on its way to a customer takes no second tap and no automatic pass: two customers want a
// cake, one cake is served once and paid once.
TEST_F(DessertTest, ASentCakeIsNeverServedTwice) {
  for (bool boost : {false, true}) {
    SCOPED_TRACE(boost ? "automatic pass" : "second tap");
    playDesserts(55, {{"C1"}, {"C1"}});
    makeCakes();
    waitForCustomers(2);
    Cake& cake = *cakeHolder(0).cakeOnPlace;
    if (boost)
      gm().autoServePowerUpisActive();
    else
      engine.tap(cake.gameObject());
    frames(1);
    ASSERT_TRUE(cake.isSentToCustomer);
    engine.tap(cake.gameObject());
    frames(1);
    gm().serveReadyItems();
    frames(1);
    seconds(kFlight);
    EXPECT_EQ(servedItems(), 1);
    EXPECT_EQ(rewards(), ItemsEconomy::instance->get(Property::PRICE_OF_CAKE));
  }
}

// The pie oven, refreshed at level start on any layout: its tier sets the pies per bake, the oven's,
// doors' and template pie's pictures and opens its holder; a bake closes the door and lights the
// glow, and its pies are parked, served by a tap and paid at the stored pie price.
TEST_F(DessertTest, PiesAreBakedParkedAndServed) {
  buy(GameConstants::upgradePieMaker, {1});
  playDesserts(72, {{"C1_0"}}, 1);
  EXPECT_EQ(oven().pieToMake, 2);
  EXPECT_EQ(sprite(oven()), "pieOven1");
  EXPECT_EQ(oven().openCloseDoor, (std::vector<std::string>{"pieOvenOpen1", "pieOvenClosed1"}));
  EXPECT_EQ(sprite(*oven().pie->getComponent<Pie>()), "pie1");
  EXPECT_FALSE(pieHolder(1).isLocked);
  EXPECT_TRUE(pieHolder(2).isLocked);

  tap("PieMaker");
  EXPECT_EQ(sprite(oven()), "pieOvenClosed1");
  EXPECT_TRUE(isShown("PieMakerGlow"));
  seconds(kMakingSeconds + kWayIn);
  EXPECT_EQ(sprite(oven()), "pieOvenOpen1");
  EXPECT_FALSE(isShown("PieMakerGlow"));
  ASSERT_TRUE(pieHolder(0).pieOnPlace && pieHolder(1).pieOnPlace);

  waitForCustomers(1);
  const Ref<GameObject> pie(pieHolder(0).pieOnPlace->gameObject());
  engine.tap(pie.get());
  frames(1);
  seconds(kFlight);
  EXPECT_EQ(servedItems(), 1);
  EXPECT_EQ(rewards(), ItemsEconomy::instance->get(Property::PRICE_OF_PIE));
  EXPECT_TRUE(pieHolder(0).isFree);
  EXPECT_FALSE(pie.alive());
}

// Under the instant-cooking boost the oven bakes in no time; the cake maker is not shortened.
TEST_F(DessertTest, InstantCookingShortensThePieOvenOnly) {
  playDesserts(72, {{"C1_0"}});
  gm().activePowerUp(2);
  tap("PieMaker");
  frames(3);
  EXPECT_FALSE(oven().isWorking);
  EXPECT_TRUE(oven().pieClone);

  playDesserts(55, {{"C1"}});
  gm().activePowerUp(2);
  tap("CakeMaker");
  seconds(kMakingSeconds - 1);
  EXPECT_TRUE(maker().isWorking);
}

}  // namespace
}  // namespace zestoria::test
