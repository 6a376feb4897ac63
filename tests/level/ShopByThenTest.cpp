// The shop model the sweep plays with: what a player buys from level to level, which cards each
// rack page offers, and that the held steps go into the save as the shop's own purchases put them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/ItemsEconomy.h"
#include "level/ShopByThen.h"
#include "menus/MenuHarness.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "upgrades/UpgradeCard.h"

namespace zestoria::test {
namespace {

using Tutorial = UpgradeCardRow::Tutorial;
using TutorialPrice = UpgradeCardRow::TutorialPrice;

const UpgradeCardRow kOven{.gateLevel = 1, .steps = 2, .stepPrices = {100, 300}};
const UpgradeCardRow kLateOven{.gateLevel = 3, .steps = 1, .stepPrices = {50}};
const UpgradeCardRow kTaughtPlate{.gateLevel = 1, .steps = 1, .stepPrices = {500},
                                  .tutorial = {.mapLevel = 2, .price = TutorialPrice::Free}};
const UpgradeCardRow kGrill{.gateLevel = 1, .steps = 2, .stepPrices = {10, 10}};
const KitchenCardClass kCards[] = {{"OvenUpgrade", &kOven, nullptr},
                                   {"LateOvenUpgrade", &kLateOven, nullptr},
                                   {"TaughtPlateUpgrade", &kTaughtPlate, nullptr},
                                   {"GrillUpgrade", &kGrill, nullptr}};

// Every job's orders are worth 100 coins, so a level pays 3 x 60; the grill sits on the second
// world's page.
TEST(ShopByThenTest, EachLevelBuysTheCheapestOpenStepsItCanAfford) {
  const std::vector<ShopCard> cards = {{&kCards[0], 0, {}}, {&kCards[1], 0, {}}, {&kCards[2], 0, {}}, {&kCards[3], 1, {}}};
  const auto byLevel = shopByThen(cards, [](int, int) { return int64_t{100}; }, 0, 21);
  const std::pair<int, const char*> expected[] = {
      {1, "shop: wallet left 0"},
      {2, "shop: Oven 1, TaughtPlate 1, wallet left 80"},  // the plate free on its tutorial level
      {3, "shop: Oven 1, LateOven 1, TaughtPlate 1, wallet left 210"},  // its gate opens; the oven's 300 waits
      {4, "shop: Oven 2, LateOven 1, TaughtPlate 1, wallet left 90"},
      {20, "shop: Oven 2, LateOven 1, TaughtPlate 1, wallet left 2970"},  // the grill is not on this page
      {21, "shop: Oven 2, LateOven 1, TaughtPlate 1, Grill 2, wallet left 3130"},
  };
  for (const auto& [level, text] : expected) {
    SCOPED_TRACE(level);
    ASSERT_TRUE(byLevel.count(level));
    EXPECT_EQ(byLevel.at(level).shortText(), text);
  }
  // The failure message names only what the level's restaurant can hold.
  EXPECT_EQ(byLevel.at(21).inScene("SeaFood").shortText(), "shop: Grill 2, wallet left 3130");
}

TEST(ShopByThenTest, TheMenuLayoutPutsEachKitchenCardOnItsWorldsPage) {
  auto menu = Resources::loadJson("scenes/menu");
  ASSERT_TRUE(menu);
  std::map<std::string, int> pageOf;
  for (const ShopCard& card : kitchenCardsOnPages(menu->root())) pageOf[card.kind->name] = card.page;
  const std::pair<const char*, int> expected[] = {{"SteakStoveUpgrade", 0}, {"SodaMachineUpgrade", 1},
                                                  {"DosaStoveUpgrade", 2}, {"CakeStoveUpgrade", 3},
                                                  {"WafleMachineUpgrade", 3}, {"EggStoveUpgrade", 4}};
  for (const auto& [card, page] : expected) EXPECT_EQ(pageOf[card], page) << card;
  EXPECT_FALSE(pageOf.count("IceCreamMachineUpgrade"));  // no scene holds its machine
  EXPECT_FALSE(pageOf.count("CakeCoinsUpgrade"));        // a price card
}

// Two steps of the cake-oven card and one of the waffle-iron card, bought by taps in the shop of
// level 62, store what the model's steps store through the cards' own purchase.
class HeldStepsStoreTest : public MenuTest {
 protected:
  std::map<std::string, PrefValue> saved() {
    engine.prefs().commit();
    return dynamic_cast<MemoryPrefsBackend&>(engine.prefs().backend()).stored;
  }
  // The kitchen values that changed from `before`: the cards' step keys and the economy's values.
  static std::map<std::string, PrefValue> kitchenChanges(const std::map<std::string, PrefValue>& before,
                                                         const std::map<std::string, PrefValue>& after) {
    std::map<std::string, PrefValue> out;
    for (const auto& [key, value] : after) {
      const auto was = before.find(key);
      if (was != before.end() && was->second == value) continue;
      if (isKitchenKey(key)) out[key] = value;
    }
    return out;
  }
  static bool isKitchenKey(const std::string& key) {
    for (const KitchenCardClass& c : kitchenCardClasses())
      if (key.starts_with(*c.row->stepKey)) return true;
    for (const auto& row : ItemsEconomy::propertyTable())
      if (key == *row.key) return true;
    return false;
  }
  void buy(const std::string& card) {
    tapOnScreen(card);
    stepSeconds(0.5);
    tapOnScreen("UpgradeOkButton");
    stepSeconds(0.5);
  }
};

TEST_F(HeldStepsStoreTest, TheHeldStepsStoreWhatTheShopsPurchasesStore) {
  for (int n = 146; n <= 149; ++n) Prefs::setInt("GotoStarOfLevelisAdded Of" + std::to_string(n) + "1", 1);
  onTheMapPastTheHints();
  Prefs::setInt(GameConstants::totalCoins, 100000);
  const auto before = saved();

  auto menu = Resources::loadJson("scenes/menu");
  ASSERT_TRUE(menu);
  HeldSteps held;
  for (const ShopCard& card : kitchenCardsOnPages(menu->root())) {
    if (card.kind->name == std::string("CakeStoveUpgrade")) held.cards.push_back({card, 2});
    if (card.kind->name == std::string("WafleMachineUpgrade")) held.cards.push_back({card, 1});
  }
  ASSERT_EQ(held.cards.size(), 2u);
  storeHeldSteps(engine, held);
  const auto after = saved();
  const auto stored = kitchenChanges(before, after);
  for (const auto& [key, value] : after) {
    const auto was = before.find(key);
    // The oven card's refresh creates the first-purchase hand's flags where they are missing.
    const bool handFlag = key == UpgradeCard::kStoveHintFlag || key == UpgradeCard::kPlateHintFlag;
    if (was == before.end() || was->second != value) {
      EXPECT_TRUE(isKitchenKey(key) || handFlag) << key << " stored besides";
    }
  }
  // Two oven steps, the oven's cooking and burning times, one iron step and the jugs' time.
  EXPECT_EQ(stored.size(), 6u);

  // The same save again, with the designer's times, then the purchases in the shop.
  Prefs::deleteAll();
  for (const auto& [key, value] : before) {
    if (const auto* number = std::get_if<int32_t>(&value))
      Prefs::setInt(key, *number);
    else
      Prefs::setString(key, std::get<std::string>(value));
  }
  auto economy = Resources::loadJson("economy");
  ASSERT_TRUE(economy);
  ItemsEconomy::instance->loadDesignerDefaults(economy->root());
  ASSERT_EQ(kitchenChanges(before, saved()), (std::map<std::string, PrefValue>{}));
  ItemsEconomy::instance->initializeData(62, 1);
  map().showTargetScreen();
  stepSeconds(0.5);
  tapOnScreen("UpgradeButton");
  stepSeconds(0.5);
  buy("CakeStoveUpgrade");
  buy("CakeStoveUpgrade");
  buy("WafleMachineUpgrade");
  EXPECT_EQ(kitchenChanges(before, saved()), stored);
}

}  // namespace
}  // namespace zestoria::test
