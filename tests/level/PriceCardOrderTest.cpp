// A price card bought on the map reaches the customers: the order bubble shows the item in its bought
// look, taken from the catalogue's order pictures, and the served dish pays the raised price.
#include <gtest/gtest.h>

#include "cooking/Stove.h"
#include "data/ItemsEconomy.h"
#include "data/ProductsGame.h"
#include "level/Customer.h"
#include "level/LevelHarness.h"
#include "platform/Image.h"
#include "serving/PattyPlate.h"
#include "upgrades/SteakUpgrade.h"

namespace zestoria::test {
namespace {

class PriceCardOrderTest : public LevelTest {
 protected:
  // One burger level: the order's pictures as the first customer shows them, and what the burger
  // earned once served by taps.
  struct Served {
    std::vector<std::string> icons;
    int32_t reward = 0;
  };
  Served serveOneBurger() {
    LevelRecord record;
    record.level = 5;
    record.gpNumber = 1;
    record.rows = {{"A1"}};
    record.customerTime = 200;
    play(record, "IndianTables");
    closeGirlPopup();
    Served served;
    if (!waitFor([&] { return !seated().empty(); })) return served;
    Customer& customer = *seated()[0];
    waitForOrder(customer);
    for (GameObject* icon : customer.orders[0]->children())
      if (icon->activeSelf())
        if (const Image* image = icon->getComponent<Image>()) served.icons.push_back(image->sprite());
    tapOnScreen("BunButton");
    tapOnScreen("PattySource");
    const auto* stove = componentOf<Stove>("PattyStove0");
    if (!stove || !waitFor([&] { return stove->hasDoneCook; }, 10)) return served;
    tapOnScreen(stove->itemOnStove.get());
    tapOnScreen("PattyPlate0");
    waitFor([&] { return customer.rewardOfItems > 0; }, 5);
    served.reward = customer.rewardOfItems;
    return served;
  }
};

TEST_F(PriceCardOrderTest, TheOrderShowsTheBoughtPattyAndTheBurgerPaysMore) {
  const Served before = serveOneBurger();
  ASSERT_GT(before.reward, 0);
  EXPECT_NE(std::find(before.icons.begin(), before.icons.end(), "PATTY"), before.icons.end());
  const int32_t patty = ItemsEconomy::instance->PRICE_OF_PATTY();
  const int32_t bun = ItemsEconomy::instance->PRICE_OF_PATTY_BUN();

  // The card as the menu has it, bought once on the map.
  GameObject* holder = GameObject::create("SteakUpgrade");
  holder->addComponent<Image>("upgradeBox");
  auto* card = holder->addComponent<SteakUpgrade>();
  card->upgradeImages = {"face1", "face2", "face3"};
  card->upgradeOrderImages = {"PATTY@0", "PATTY@1", "PATTY@2"};
  storeInt(GameConstants::levelNumber + "1", 1);
  card->updateStatusOfUpgrade();
  card->upgradeClickedItem();
  EXPECT_EQ(ProductsGame::instance->SteakSprite, "PATTY@1");
  engine.destroy(holder);

  const Served after = serveOneBurger();
  EXPECT_NE(std::find(after.icons.begin(), after.icons.end(), "PATTY@1"), after.icons.end());
  EXPECT_EQ(ItemsEconomy::instance->PRICE_OF_PATTY(), patty + 2);
  // The bun follows the patty's step too, at set-up.
  EXPECT_EQ(after.reward, before.reward + 2 + (ItemsEconomy::instance->PRICE_OF_PATTY_BUN() - bun));
}

}  // namespace
}  // namespace zestoria::test
