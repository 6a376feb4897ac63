// The order bubble: one slot per ordered product, one icon per ingredient of its recipe, the salad
// moved to the second place, the bun top over a burger, and the tutorial ids of the order.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/ProductsGame.h"
#include "level/Customer.h"
#include "level/IngridientName.h"
#include "level/LevelHarness.h"
#include "level/Tutorial.h"
#include "platform/Image.h"
#include "platform/SpriteRegistry.h"

namespace zestoria::test {
namespace {

class CustomerOrderTest : public LevelTest {
 protected:
  Customer& customerWith(std::vector<std::string> row, int level = 5) {
    LevelRecord record;
    record.level = level;
    record.rows = {std::move(row)};
    record.customerTime = 900;
    play(record);
    while (seated().empty()) frames(1);
    waitForOrder(*seated()[0]);
    return *seated()[0];
  }
  // The names on the shown icons of a slot, in drawing order.
  static std::vector<std::string> shownIcons(GameObject* slot) {
    std::vector<std::string> names;
    for (GameObject* icon : slot->children())
      if (icon->activeSelf()) names.push_back(icon->getComponent<IngridientName>()->ingridientName);
    return names;
  }
};

TEST_F(CustomerOrderTest, EachSlotShowsItsRecipeWithTheSaladSecondAndABunTopOverBurgers) {
  Customer& c = customerWith({"A2", "D1", "A4"});
  ASSERT_EQ(c.orders.size(), 3u);
  for (const auto& slot : c.orders) EXPECT_TRUE(slot->activeSelf());

  // A2 is plate, patty, salad: the salad goes second, the bun top (no ingredient name) comes last.
  EXPECT_EQ(shownIcons(c.orders[0].get()), (std::vector<std::string>{"BURGER_PLATE", "VEGI_MIX_0", "PATTY", ""}));
  GameObject* bun = c.orders[0]->child(3);
  EXPECT_EQ(bun->getComponent<Image>()->sprite(), c.bunTop);
  EXPECT_EQ(shownIcons(c.orders[1].get()), (std::vector<std::string>{"JUICE"}));
  EXPECT_EQ(shownIcons(c.orders[2].get()),
            (std::vector<std::string>{"BURGER_PLATE", "VEGI_MIX_0", "PATTY", "LETTUCE", "KETCHUP", ""}));

  // Each icon shows its ingredient's picture at its native size.
  const ProductsGame& catalogue = *ProductsGame::instance;
  GameObject* patty = c.orders[0]->child(2);
  EXPECT_EQ(patty->getComponent<Image>()->sprite(), catalogue.getSprite("PATTY"));
  EXPECT_EQ(patty->transform().size(), SpriteRegistry::find(*catalogue.getSprite("PATTY")).size);
}

// The juice and the third burger always name their tutorial steps; on a tutorial level every id of
// the order goes to the guide.
TEST_F(CustomerOrderTest, OrdersNameTheirTutorialSteps) {
  struct Case {
    int level;
    std::vector<std::string> row, ids;
  };
  for (const Case& c : {Case{5, {"D1", "A2"}, {"D1"}}, Case{5, {"A3"}, {"A3"}}, Case{41, {"A3", "D2"}, {"A3", "A3", "D2"}}}) {
    SCOPED_TRACE(c.level);
    customerWith(c.row, c.level);
    std::vector<std::string> asked;
    for (const std::string& id : Tutorial::instance->requestedIds)
      if (std::find(c.row.begin(), c.row.end(), id) != c.row.end()) asked.push_back(id);
    EXPECT_EQ(asked, c.ids);
  }
}

// An id the catalogue does not know shows an empty slot (and is logged); the order still works.
TEST_F(CustomerOrderTest, AnUnknownIdShowsAnEmptySlot) {
  Customer& c = customerWith({"Z9", "D1"});
  EXPECT_TRUE(c.orders[0]->activeSelf());
  EXPECT_TRUE(shownIcons(c.orders[0].get()).empty());
  serve(servable("Z9", 5));
  EXPECT_EQ(c.orderID[0], Customer::kServedSlot);
}

}  // namespace
}  // namespace zestoria::test
