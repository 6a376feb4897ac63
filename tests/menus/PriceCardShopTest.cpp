// The price cards in the menu's upgrade shop: a purchase through the buy dialog, and the order
// pictures the layout gives them, which the customers' order icons must find by ingredient name.
#include <gtest/gtest.h>

#include <set>

#include "data/ItemsEconomy.h"
#include "data/ProductsGame.h"
#include "menus/MenuHarness.h"
#include "platform/Image.h"
#include "platform/Resources.h"
#include "scenes/SceneData.h"
#include "upgrades/FishUpgrade.h"
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/UpgradeItemsManager.h"
#include "upgrades/shawarmaBreadUpgrade.h"

namespace zestoria::test {
namespace {

class PriceCardShopTest : public MenuTest {
 protected:
  void onTheMap() {
    for (int level = 1; level <= 5; ++level) Prefs::setInt(GameConstants::levelNumber + std::to_string(level), 1);
    onTheMapPastTheHints();
  }
  void openShopOn(int level) {
    ItemsEconomy::instance->initializeData(level, 1);
    map().showTargetScreen();
    stepSeconds(0.5);
    tapOnScreen("UpgradeButton");
    stepSeconds(0.5);
  }
  UpgradeItemsManager& shop() const { return *map().upgradeItemManager; }
};

// A small card of page 0 is pressed and bought as a player does it.
TEST_F(PriceCardShopTest, TheTomatoCardIsBoughtThroughTheDialog) {
  onTheMap();
  Prefs::setInt(GameConstants::totalCoins, 500);
  openShopOn(5);
  const int32_t shared = ItemsEconomy::instance->PRICE_OF_VEGITABLE_TOMATO_SALAD();
  EXPECT_EQ(label("TomatoUpgradePriceText"), "500");
  EXPECT_EQ(label("PlatterStoreUpgradePriceText"), "Free");
  tapOnScreen("TomatoUpgrade");
  stepSeconds(0.5);
  ASSERT_TRUE(isShown("UpgradeBuyDialogue"));
  EXPECT_FALSE(isShown("UpgradeQuantityRow"));
  EXPECT_EQ(label("UpgradeAdvantageRowFromText"), std::to_string(shared));
  EXPECT_EQ(label("UpgradeAdvantageRowToText"), std::to_string(shared + 1));
  tapOnScreen("UpgradeOkButton");
  EXPECT_EQ(ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME(), 0);
  EXPECT_EQ(ItemsEconomy::instance->PRICE_OF_VEGITABLE_TOMATO_SALAD(), shared + 1);
  EXPECT_EQ(Prefs::getInt("UNLOCK_TOMATO_1"), 1);
  EXPECT_EQ(label("TomatoUpgradePriceText"), "800");
  EXPECT_EQ(ProductsGame::instance->Mix_Vegi_Sprite, "VEGI_MIX_0@1");
}

// Every order picture of a price card is a sprite of the content whose asset name is the
// ingredient its catalogue field stands for, so the order icons find the bought look.
TEST_F(PriceCardShopTest, EveryOrderPictureNamesItsIngredient) {
  onTheMap();
  std::set<std::string> sprites;
  for (const char* file : {"sprites", "scenes/kitchen", "scenes/drinks", "scenes/serving", "scenes/restaurant",
                           "scenes/desserts", "scenes/machines"}) {
    auto doc = Resources::loadJson(file);
    ASSERT_TRUE(doc) << file;
    const JsonNode list = std::string(file) == "sprites" ? doc->root() : doc->root().member("sprites");
    for (size_t i = 0; i < list.count(); ++i) sprites.insert(list.at(i).memberName());
  }
  auto designer = Resources::loadJson("recipes");
  ASSERT_TRUE(designer);
  auto ingredientOf = [&](std::string ProductsGame::*field) {
    for (const auto& icon : ProductsGame::orderIconFields())
      if (icon.sprite == field) return *readText(designer->root().member("icons").member(icon.name));
    return std::string("?");
  };
  auto check = [&](const std::string& card, std::string ProductsGame::*field, const std::vector<std::string>& pictures,
                   size_t entries) {
    EXPECT_EQ(pictures.size(), entries) << card;
    for (const std::string& picture : pictures) {
      EXPECT_TRUE(sprites.count(picture)) << card << ": " << picture;
      EXPECT_EQ(ProductsGame::assetNameOf(picture), ingredientOf(field)) << card << ": " << picture;
    }
  };
  int cards = 0;
  for (const Ref<UpgradeItems>& item : shop().upgradeItems) {
    auto* card = dynamic_cast<PriceUpgradeCard*>(item.get());
    if (!card) continue;
    ++cards;
    const std::string name = card->gameObject()->name();
    const UpgradeCardRow& row = card->row();
    EXPECT_EQ(card->upgradeImages.size(), 3u) << name;
    if (!row.orderSprite) continue;
    if (row.rowKey || row.singleOrderRow) {
      check(name, row.orderSprite, card->upgradeOrder0Images, 3);
      // Nothing writes the egg and cake keys, so those cards read their first row only.
      if (row.rowKey && *row.rowKey != GameConstants::eggBreakfastUpgraded &&
          *row.rowKey != GameConstants::meatCakeUpgraded) {
        check(name, row.orderSprite, card->upgradeOrder1Images, 3);
        check(name, row.orderSprite, card->upgradeOrder2Images, 3);
      }
    } else {
      check(name, row.orderSprite, card->upgradeOrderImages, 3);
    }
    if (auto* fish = dynamic_cast<FishUpgrade*>(card)) check(name, &ProductsGame::fishPlateSprite, {fish->squarePlate}, 1);
    if (auto* bread = dynamic_cast<shawarmaBreadUpgrade*>(card))
      check(name, &ProductsGame::shawarmaMeat, bread->upgradeOrderImagesForMeat, 3);
  }
  EXPECT_EQ(cards, 61);  // the 62 less the cheese, which no restaurant holds yet
}

// The shipped layout links each pushing machine card to its coins card: after one cake-maker step
// the cake's coins card wears the maker's bought look, and before it its own.
TEST_F(PriceCardShopTest, AMachineCardPushesItsLookOntoItsCoinsCard) {
  onTheMap();
  openShopOn(60);
  auto face = [&](const char* card) { return object(card)->getComponent<Image>()->sprite(); };
  EXPECT_EQ(face("CakeCoinsUpgrade"), "upgradeCakeCoinsUpgrade1");
  Prefs::setInt(GameConstants::upgradeCakeMaker + "1", 1);
  shop().upgradeAllITemStatus();
  EXPECT_EQ(face("CakeCoinsUpgrade"), "upgradeCakeMakerUpgrade2");
}

}  // namespace
}  // namespace zestoria::test
