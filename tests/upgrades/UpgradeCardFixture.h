#pragma once
#include <string>

#include "data/GameConstants.h"
#include "data/ItemsEconomyFixture.h"
#include "menus/LevelManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Prefs.h"
#include "platform/Text.h"
#include "upgrades/StoveUpgradeCard.h"
#include "upgrades/UpgradeItemsManager.h"

namespace zestoria::test {

// A stove card on a row of the test's own.
class FixtureStoveCard final : public StoveUpgradeCard {
  Z_COMPONENT(FixtureStoveCard)
 public:
  explicit FixtureStoveCard(const UpgradeCardRow& row) : StoveUpgradeCard(row) {}
};

// Cards built as the menu builds them (face and button on the card, its price group, badge and last
// the hint), in a shop whose map shows a level; nothing is stepped, so no card starts by itself.
class UpgradeCardTest : public ItemsEconomyTest {
 protected:
  UpgradeCardTest() {
    GameObject* mapObject = engine.createObject("Map");
    mapObject->setActive(false);  // its start-up would refresh a whole map
    map = mapObject->addComponent<LevelManager>();
    GameObject* shopObject = engine.createObject("Shop");
    shopObject->setActive(false);  // opening it picks a rack page
    shop = shopObject->addComponent<UpgradeItemsManager>();
    shop->levelManager = map;
    Prefs::setInt(GameConstants::levelNumber + "1", 1);
  }

  template <typename T, typename... Args>
  T* makeCard(const std::string& name, Args&&... args) {
    GameObject* o = engine.createObject(name);
    o->addComponent<Image>("box");
    o->addComponent<Button>();
    GameObject* price = engine.createObject(name + "Price", o);
    Text* label = engine.createObject(name + "PriceText", price)->addComponent<Text>();
    Image* badge = engine.createObject(name + "Badge", o)->addComponent<Image>("badge");
    engine.createObject(name + "Hint", o)->setActive(false);
    T* card = o->addComponent<T>(std::forward<Args>(args)...);
    card->upgradeItemsManager = shop;
    card->boxImage = "box";
    card->upgradeImages = {"face1", "face2", "face3", "face4"};
    card->finishUpgradeImage = badge;
    card->priceInfo = price;
    card->coinsInfoText = label;
    shop->upgradeItems.emplace_back(card);
    return card;
  }

  static void setCoins(int32_t coins) { Prefs::setInt(GameConstants::totalCoins, coins); }
  static std::string face(const UpgradeItems& c) { return c.getComponent<Image>()->sprite(); }
  static std::string priceText(const UpgradeItems& c) { return c.coinsInfoText->text(); }
  static bool priceShown(const UpgradeItems& c) { return c.priceInfo->activeSelf(); }
  static bool badgeShown(const UpgradeItems& c) { return c.finishUpgradeImage->gameObject()->activeSelf(); }
  static bool hintShown(const UpgradeItems& c) {
    return c.gameObject()->child(c.gameObject()->childCount() - 1)->activeSelf();
  }

  LevelManager* map = nullptr;
  UpgradeItemsManager* shop = nullptr;
};

}  // namespace zestoria::test
