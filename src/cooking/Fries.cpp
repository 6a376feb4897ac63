/*
 * Offers a tapped fries packet to the customers at the price held in the economy object, and frees
 * its slot when it is served. That price is shared by all packets: start() and upgradeItem() both
 * write it, so the later call decides what the next tap charges.
 */
#include "cooking/Fries.h"

#include <array>

#include "cooking/FriesHolder.h"
#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/GameManager.h"
#include "level/Tutorial.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace zestoria {
namespace {

using Price = ItemsEconomy::Property;
constexpr std::array<int32_t, Fries::kTiers> kTierPrices = {8, 10, 12};
constexpr int32_t kCoinsUpgradePrice = 15;

void setFriesPrice(int32_t price) {
  if (ItemsEconomy::instance)
    ItemsEconomy::instance->set(Price::PRICE_OF_FRIES, price);
  else
    Log::error("Fries: no economy object; the fries price stays.");
}

}  // namespace

bool Fries::tierBought(int tier) {
  return Prefs::getInt(GameConstants::unlockFriesPacketsSoup + std::to_string(tier), 0) == 1;
}

void Fries::start() {
  if (Prefs::getInt(GameConstants::unlockFriesPacketsCoins, 0) == 1) setFriesPrice(kCoinsUpgradePrice);
}

void Fries::OnPointerClick() {
  if (!friesHolder) return;
  if (Prefs::getInt(GameConstants::friesClickedToturial, 0) == 1 && Tutorial::instance.alive())
    Tutorial::instance->offTutorial();
  // The price is handed over before the controller offers the packet.
  if (ItemsEconomy::instance) PRICE_OF_SERVING_ITEM(ItemsEconomy::instance->get(Price::PRICE_OF_FRIES));
  if (gameManager)
    gameManager->clickedOnItemForServing(gameObject());
  else
    Log::error(str("Fries: '", gameObject()->name(), "' has no controller to be served through."));
}

void Fries::onServingAction() {
  // The slot is released before the packet goes, since the packet holds the link to it.
  if (friesHolder) friesHolder->isFree = true;
  gameObject()->engine().destroy(gameObject());
}

void Fries::upgradeItem() {
  Image* image = getComponent<Image>();
  // Tiers run upwards and each bought one overwrites the last: with 1 and 3 bought the price ends
  // at 12. A tier without a sprite still sets its price.
  for (int tier = 1; tier <= kTiers; ++tier) {
    if (!tierBought(tier)) continue;
    const size_t entry = static_cast<size_t>(tier - 1);
    if (image && entry < upgradedImage.size()) image->setSprite(upgradedImage[entry]);
    setFriesPrice(kTierPrices[entry]);
  }
}

}  // namespace zestoria
