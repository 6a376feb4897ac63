/*
 * Looks up the shop dialog's objects by name and hands them to a Shop, then supplies the callables
 * for its buttons. wireShop appends to the shop's lists by position, so it expects empty lists and
 * a reader that has already built the scene's objects. shopOperations touches no scene object: it
 * returns a map keyed by operation name, in the form bindButtons takes, whose entries hold a Ref
 * to the shop and check it at each tap.
 */
#include "scenes/ShopWiring.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ParticleEffect.h"
#include "platform/Text.h"
#include "rewards/Shop.h"

namespace zestoria {
namespace {

constexpr int kTabs = 3;
// The boosts tab's columns in each of the shop's three array orders.
const char* const kLabelOrder[Shop::kBoosts] = {"ShopNoBurn", "ShopHappyCustomer", "ShopInstantCook", "ShopDoubleCoins"};
// One index does not mean the same boost in every list: 0 is double coins here and among the
// stars, but no-burn among the labels.
const char* const kOverlayOrder[Shop::kBoosts] = {"ShopDoubleCoins", "ShopNoBurn", "ShopInstantCook", "ShopHappyCustomer"};
const char* const kStarsOrder[Shop::kBoosts] = {"ShopDoubleCoins", "ShopNoBurn", "ShopHappyCustomer", "ShopInstantCook"};

template <typename T>
T* componentOn(const SceneObjectReader& reader, const std::string& name) {
  // find logs a missing object; an object that lacks a T gives null without a log line here.
  GameObject* object = reader.find(name);
  return object ? object->getComponent<T>() : nullptr;
}

}  // namespace

void wireShop(Shop& shop, const SceneObjectReader& reader) {
  for (int t = 0; t < kTabs; ++t) {
    shop.gemsAndCoins.push_back(reader.find("ShopPanel" + std::to_string(t)));
    shop.coinsAndGemsImages.push_back(componentOn<Image>(reader, "ShopTab" + std::to_string(t)));
    shop.EnableButtons.push_back("buttonGrey");
    shop.DisableButtons.push_back("buttonGreen");
  }
  shop.coinsText = componentOn<Text>(reader, "ShopCoinsText");
  shop.textForGems = componentOn<Text>(reader, "ShopGemsText");
  for (const char* column : kLabelOrder) {
    const std::string name(column);
    // A missing label is pushed as null rather than skipped, so the three lists stay in step:
    // index 1 is ShopHappyCustomerPrice, ShopHappyCustomerLevel and ShopHappyCustomerOverlayPrice.
    shop.BoosterGemsPrice.push_back(componentOn<Text>(reader, name + "Price"));
    shop.BoostLevel.push_back(componentOn<Text>(reader, name + "Level"));
    shop.DisbableBoosterGemsPrice.push_back(componentOn<Text>(reader, name + "OverlayPrice"));
  }
  for (const char* column : kOverlayOrder) shop.disableButtons.push_back(reader.find(std::string(column) + "Overlay"));
  for (const char* column : kStarsOrder)
    if (GameObject* stars = reader.find(std::string(column) + "Stars"))
      shop.starsEffects.push_back(stars->addComponent<ParticleEffect>());
}

std::map<std::string, SceneObjectReader::Operation> shopOperations(const Ref<Shop>& shop) {
  std::map<std::string, SceneObjectReader::Operation> operations = {
      {"OnNoBurnBoostClicked", SceneObjectReader::callOn(shop, &Shop::OnNoBurnBoostClicked)},
      {"OnHappyCustomerBoostClicked", SceneObjectReader::callOn(shop, &Shop::OnHappyCustomerBoostClicked)},
      {"OnInstantCookBoostClicked", SceneObjectReader::callOn(shop, &Shop::OnInstantCookBoostClicked)},
      {"OnDoubelCoinsBoostClicked", SceneObjectReader::callOn(shop, &Shop::OnDoubelCoinsBoostClicked)},
      // The menu's wallet bar has a free-coins button of its own under the plain name.
      {"Shop.clickOnGetFreeCoins", SceneObjectReader::callOn(shop, &Shop::clickOnGetFreeCoins)},
  };
  // callOn takes only members without parameters, so each tab number is captured by value instead;
  // t = 2 is stored under "clickOnEnableMode(2)".
  for (int t = 0; t < kTabs; ++t)
    operations["clickOnEnableMode(" + std::to_string(t) + ")"] = [shop, t](GameObject*) {
      if (shop.alive()) shop->clickOnEnableMode(t);
    };
  return operations;
}

}  // namespace zestoria
