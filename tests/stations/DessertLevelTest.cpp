// Dessert levels played the way a player plays them: taps where the maker, the oven and the parked
// desserts are drawn, through the hit test, and time passing. A burger-band level (layout 0) orders
// cakes from the cake maker, a bakery level (layout 1) pies from the pie oven.
#include <gtest/gtest.h>

#include <string>

#include "level/Customer.h"
#include "level/LevelHarness.h"
#include "platform/Image.h"
#include "serving/OrderServingScript.h"
#include "stations/Cake.h"
#include "stations/CakeHolder.h"
#include "stations/Pie.h"
#include "stations/PieHolder.h"

namespace zestoria::test {
namespace {

class DessertLevelTest : public LevelTest {
 protected:
  static bool parked(const OrderServingScript* item) {
    const Image* picture = item ? item->getComponent<Image>() : nullptr;
    return picture && picture->tapTarget();
  }

  // One dessert for a waiting customer: the maker tapped, the dessert parked on the first holder,
  // tapped there and taken; the holder is free again for the next one.
  template <typename Holder>
  void makeAndServe(const std::string& id, const std::string& maker, const Holder& holder,
                    OrderServingScript* (*onPlace)(const Holder&)) {
    ASSERT_TRUE(waitFor([&] { return someoneWaitsFor(id); })) << "nobody came for " << id;
    tapOnScreen(maker);
    ASSERT_TRUE(waitFor([&] { return parked(onPlace(holder)); }, 10)) << "no " << id << " was parked";
    OrderServingScript* item = onPlace(holder);
    tapOnScreen(item->gameObject());
    ASSERT_TRUE(item->isSentToCustomer) << id << " was not taken";
    ASSERT_TRUE(waitFor([&] { return holder.isFree; }, 5));
  }
};

OrderServingScript* cakeOn(const CakeHolder& h) { return h.cakeOnPlace.get(); }
OrderServingScript* pieOn(const PieHolder& h) { return h.pieOnPlace.get(); }

TEST_F(DessertLevelTest, ACakeLevelOfTheBurgerBandIsWonWithTheCakeMaker) {
  LevelRecord record;
  record.level = 55;
  record.gpNumber = 0;
  record.unlocks = shippedUnlocks(55);
  record.rows = {{"C1"}, {"C1"}, {"C1"}};
  record.customerTime = 120;
  record.coins = 40;  // three cakes at the stored cake price
  play(record, "BurgerBakeryTables");
  const int32_t walletBefore = walletCoins();
  closeGirlPopup();

  const auto& holder = *componentOf<CakeHolder>("CakeHolder0");
  for (int n = 0; n < 3; ++n) makeAndServe("C1", "CakeMaker", holder, &cakeOn);

  expectWon(record.coins, walletBefore);
}

TEST_F(DessertLevelTest, APieLevelOfTheBakeryIsWonWithThePieOven) {
  LevelRecord record;
  record.level = 72;
  record.gpNumber = 0;  // the bakery stores layout 0's number
  record.unlocks = shippedUnlocks(72);
  record.rows = {{"C1_0"}, {"C1_0"}, {"C1_0"}};
  record.customerTime = 120;
  record.coins = 50;  // three pies at the stored pie price
  play(record, "BurgerBakeryTables");
  const int32_t walletBefore = walletCoins();
  closeGirlPopup();

  const auto& holder = *componentOf<PieHolder>("PieHolder0");
  for (int n = 0; n < 3; ++n) makeAndServe("C1_0", "PieMaker", holder, &pieOn);

  expectWon(record.coins, walletBefore);
}

}  // namespace
}  // namespace zestoria::test
