// The juice jug and its glasses in the burger restaurant: the jug fills the open glasses one after
// another from level start, a served glass comes back to its slot and is filled again, and neither a
// glass on its way to a customer nor an unbought one is ever offered or filled.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/Customer.h"
#include "level/LevelHarness.h"
#include "platform/Image.h"
#include "stations/Glass.h"
#include "stations/GlassHolderManager.h"
#include "stations/Juicer.h"

namespace zestoria::test {
namespace {

// 0.4 + 0.15 + 0.1 s of tweens from the match to the payment.
constexpr int kFlightFrames = 39;
constexpr int kPrice = 20;
// A tween chain may end up to a frame late per link.
constexpr double kSlack = 0.15;

class JuiceJugTest : public LevelTest {
 protected:
  // A burger level with the stored fill time, the glass slots bought (slot 0 is always open) and
  // customers that never lose patience.
  void playJuice(int fillSeconds, std::vector<int> boughtSlots,
                 std::vector<std::vector<std::string>> rows = {{"A1"}, {"A1"}}) {
    ItemsEconomy::instance->set(ItemsEconomy::Property::TIMER_OF_JUICER, fillSeconds);
    ItemsEconomy::instance->set(ItemsEconomy::Property::PRICE_OF_COLD_DRINK, kPrice);
    for (int slot : boughtSlots) storeInt(GameConstants::unlockBurgerJuiceGlasses + std::to_string(slot), 1);
    LevelRecord record;
    record.level = 45;
    record.gpNumber = 0;
    record.rows = std::move(rows);
    record.customerTime = 900;
    play(record, "BurgerBakeryTables");
  }
  Glass& glass(int i) const { return *componentOf<Glass>("Glass" + std::to_string(i)); }
  Juicer& jug() const { return *gm().juicer; }
  GlassHolderManager& hub() const { return *gm().glassHolderManager; }
  static bool vanished(const Glass& g) { return g.gameObject()->transform().localScale() == Vec3::all(0); }
  static bool allFull(std::initializer_list<const Glass*> glasses) {
    for (const Glass* g : glasses)
      if (!g->isFilled) return false;
    return true;
  }
  // Runs frames until n customers are seated and show their orders.
  void waitForCustomers(size_t n) {
    while (seated().size() < n && levelTime() < 60) frames(1);
    ASSERT_GE(seated().size(), n);
    for (size_t i = 0; i < n; ++i) waitForOrder(*seated()[i]);
  }
  void runUntilFull(std::initializer_list<const Glass*> glasses) {
    while (!allFull(glasses) && levelTime() < 60) frames(1);
  }
};

class FillOrderTest : public JuiceJugTest, public ::testing::WithParamInterface<int> {};

// Three open glasses: the jug's own glass first, then the others in list order, one at a time, each
// 0.4 s + T + 0.1 s after the one before; then the jug is put back and waits.
TEST_P(FillOrderTest, TheJugFillsItsGlassesOneAfterAnotherFromLevelStart) {
  const int fill = GetParam();
  playJuice(fill, {1, 2});
  const Glass* glasses[] = {&glass(0), &glass(1), &glass(2)};
  EXPECT_TRUE(jug().isWorking);
  EXPECT_TRUE(vanished(*glasses[0]));
  EXPECT_FALSE(vanished(*glasses[1]));

  std::vector<int> order;
  std::vector<double> filledAt;
  const int putBacksBefore = jug().placeJugOnOriginalPlaceCalls;
  while (order.size() < 3 && levelTime() < 30) {
    frames(1);
    int beingFilled = 0;
    for (int i = 0; i < 3; ++i) {
      if (vanished(*glasses[i])) ++beingFilled;
      if (glasses[i]->isFilled && std::find(order.begin(), order.end(), i) == order.end()) {
        order.push_back(i);
        filledAt.push_back(levelTime());
      }
    }
    ASSERT_LE(beingFilled, 1) << "two fills overlap at " << levelTime() << " s";
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  const double each = 0.5 + fill;
  for (size_t k = 0; k < filledAt.size(); ++k)
    EXPECT_NEAR(filledAt[k], each * static_cast<double>(k + 1), kSlack * static_cast<double>(k + 1)) << "glass " << k;

  seconds(0.5);
  EXPECT_FALSE(jug().isWorking);
  EXPECT_EQ(jug().placeJugOnOriginalPlaceCalls, putBacksBefore + 1);
  EXPECT_FALSE(isShown("JuicerTimer"));
  EXPECT_FALSE(isShown("JuicerPour"));
  for (const Glass* g : glasses) EXPECT_EQ(g->gameObject()->transform().localScale(), Vec3::one());
}

INSTANTIATE_TEST_SUITE_P(FillTimes, FillOrderTest, ::testing::Values(3, 0));

// A glass served while the jug fills another comes back to its slot empty and visible; its refill is
// refused while the jug is busy, and the scan at the end of the running fill takes it. The customer
// pays the stored cold-drink price once.
TEST_F(JuiceJugTest, AServedGlassComesBackAndIsFilledAgain) {
  playJuice(3, {1, 2}, {{"D1"}, {"A1"}});
  waitForCustomers(1);
  runUntilFull({&glass(0)});
  ASSERT_TRUE(jug().isWorking);  // on glass 1 now
  Customer& customer = *seated()[0];
  GameObject* served = glass(0).gameObject();
  const Vec3 home = glass(0).glassPosition->transform().position();

  tap("Glass0");
  EXPECT_EQ(customer.orderID, (std::vector<std::string>{Customer::kServedSlot}));
  EXPECT_TRUE(glass(0).isSentToCustomer);
  frames(kFlightFrames);
  EXPECT_EQ(customer.rewardOfItems, kPrice);
  EXPECT_FALSE(glass(0).isSentToCustomer);
  EXPECT_FALSE(glass(0).isFilled);
  EXPECT_TRUE(served->activeSelf());
  EXPECT_EQ(served->transform().localScale(), Vec3::one());  // its refill was refused: the jug is busy
  EXPECT_TRUE(nearlyEqual(served->transform().position(), home, 0.01f));
  EXPECT_EQ(glass(0).fillImage()->fillAmount(), 0.0f);

  runUntilFull({&glass(1)});
  seconds(0.2);
  EXPECT_TRUE(vanished(glass(0)));  // the first empty open glass of the row
  EXPECT_FALSE(vanished(glass(2)));
  runUntilFull({&glass(0)});
  EXPECT_TRUE(glass(0).isFilled);
}

// Regression: a glass on its way to a customer was named "D1" again by a second tap or by an
// auto-serve pass, matched the next customer that wanted juice and was paid twice. A sent glass
// declines both.
TEST_F(JuiceJugTest, AGlassOnItsWayIsNeitherTappedNorAutoServedAgain) {
  for (const bool byAutoServe : {false, true}) {
    SCOPED_TRACE(byAutoServe ? "auto-serve pass" : "second tap");
    playJuice(1, {1, 2}, {{"D1"}, {"D1"}});
    waitForCustomers(2);
    runUntilFull({&glass(0), &glass(1), &glass(2)});
    Customer& first = *seated()[0];
    Customer& second = *seated()[1];

    tap("Glass0");
    EXPECT_EQ(first.orderID, (std::vector<std::string>{Customer::kServedSlot}));
    frames(10);
    if (byAutoServe) {
      glass(0).isAutoServeOn = true;
      hub().serveAutoGlassOfJug();
    } else {
      tap("Glass0");
    }
    EXPECT_EQ(glass(0).idOfProduct, "");
    EXPECT_EQ(second.orderID, (std::vector<std::string>{"D1"}));
    frames(kFlightFrames);
    EXPECT_EQ(first.rewardOfItems, kPrice);
    EXPECT_EQ(second.rewardOfItems, 0);
  }
}

// Regression: the fill request and the auto-serve pass ignored a glass's lock, so an unbought glass
// was filled and served. With the middle slot unbought the row fills the first and the third glass
// only; asked directly the jug refuses the locked glass, and a locked glass that the scene left full
// is not served. The bought glass key also sets the glasses' tier, and the jug's key the jug's.
TEST_F(JuiceJugTest, AnUnboughtGlassIsNeverFilledNorServed) {
  storeInt(GameConstants::unlockJuiceGlasses + "1", 1);
  playJuice(1, {2}, {{"D1"}, {"A1"}});
  Glass& locked = glass(1);
  EXPECT_TRUE(locked.isLocked);
  EXPECT_FALSE(isShown("Glass1"));
  EXPECT_EQ(componentOf<Image>("Juicer")->sprite(), "juiceJug2");
  EXPECT_EQ(componentOf<Image>("JuicerPour")->sprite(), "juicePour2");
  EXPECT_EQ(glass(2).getComponent<Image>()->sprite(), "juiceGlass3");
  EXPECT_EQ(glass(2).fillImage()->sprite(), "juiceFill3");

  runUntilFull({&glass(0), &glass(2)});
  seconds(0.5);
  EXPECT_FALSE(locked.isFilled);
  EXPECT_FALSE(jug().isWorking);

  gm().jugFillGlass(locked.gameObject());
  EXPECT_FALSE(jug().isWorking);
  seconds(2);
  EXPECT_FALSE(locked.isFilled);

  waitForCustomers(1);
  locked.isFilled = true;
  locked.isAutoServeOn = true;
  hub().serveAutoGlassOfJug();
  EXPECT_EQ(seated()[0]->orderID, (std::vector<std::string>{"D1"}));
  EXPECT_FALSE(locked.isSentToCustomer);
}

// When the auto-serve boost starts, every full glass that a waiting customer wants is served at once
// and the glasses no longer take taps.
TEST_F(JuiceJugTest, TheAutoServeBoostServesTheWantedFullGlasses) {
  playJuice(1, {1, 2}, {{"D1", "D1"}, {"A1"}});
  waitForCustomers(1);
  runUntilFull({&glass(0), &glass(1), &glass(2)});
  Customer& customer = *seated()[0];

  gm().autoServePowerUpisActive();
  EXPECT_EQ(customer.orderID, (std::vector<std::string>{Customer::kServedSlot, Customer::kServedSlot}));
  EXPECT_TRUE(glass(0).isSentToCustomer);
  EXPECT_TRUE(glass(1).isSentToCustomer);
  EXPECT_FALSE(glass(2).isSentToCustomer);
  EXPECT_FALSE(glass(2).isClickable);
  frames(kFlightFrames);
  EXPECT_EQ(customer.rewardOfItems, 2 * kPrice);
}

}  // namespace
}  // namespace zestoria::test
