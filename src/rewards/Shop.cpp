/*
 * Sells four boosts for gems and pays coins for a watched video. The table kOffers drives the
 * sale: UpdateBoostValues reads each price into its member and writes the labels,
 * UpdateEnableDisableButtons compares those members with the gem total, and buy charges them. The
 * price members are 0 until UpdateBoostValues has run, so it must come before a purchase. The free
 * coins take a separate path, from a click that records the tag to RewardedVideoComplete, which
 * checks it.
 */
#include "rewards/Shop.h"

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/GameManager.h"
#include "menus/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/ParticleEffect.h"
#include "platform/Text.h"
#include "services/AdsUtility.h"
#include "services/CustomAnalytics.h"
#include "services/RemoteValues.h"
#include "services/SoundManager.h"

namespace zestoria {

// The rows must keep the order of OfferId, because the click handlers use it as an index. The last
// three numbers are places in differently ordered arrays: the happy customer boost has label 1,
// overlay 3 and stars 2. Each stock function is named twice because reading and adding are
// overloads of one name, and the member's type selects the right one.
const Shop::Offer Shop::kOffers[kBoosts] = {
    {"NoBurnBoost", &Shop::NoBurnBoostPrice, &ItemsEconomy::SET_GET_TOTAL_BOOST_NO_BURN,
     &ItemsEconomy::SET_GET_TOTAL_BOOST_NO_BURN, "noburn_boost_purchased", 0, 1, 1},
    {"HappyCustomerBoost", &Shop::HappyCustomerBoostPrice, &ItemsEconomy::SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY,
     &ItemsEconomy::SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY, "cutomer_boost_purchased", 1, 3, 2},
    {"InstantCookBoost", &Shop::InstantCookBoostPrice, &ItemsEconomy::SET_GET_TOTAL_BOOST_INSTANT_COOK,
     &ItemsEconomy::SET_GET_TOTAL_BOOST_INSTANT_COOK, "instantcook_boost_purchased", 2, 2, 3},
    {"DoubleCoinsBoostPrice", &Shop::DoubleCoinsBoostPrice, &ItemsEconomy::SET_GET_TOTAL_BOOST_DOUBLE_COINS,
     &ItemsEconomy::SET_GET_TOTAL_BOOST_DOUBLE_COINS, "doublecoin_boost_purchased", 3, 0, 0},
};

namespace {

template <typename T>
T* at(const std::vector<Ref<T>>& list, int index) {
  // An index outside the list gives null, which callers skip, so a scene may leave arrays short or
  // empty.
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].get() : nullptr;
}

void write(Text* label, int32_t value) {
  if (label) label->setText(std::to_string(value));
}

// Without an economy object the total counts as 0, so each boost with a price above 0 is covered
// by its overlay.
int32_t gems() { return ItemsEconomy::instance ? ItemsEconomy::instance->SET_GET_TOTAL_GEMS_OF_GAME() : 0; }

void buttonSound() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->buttonSound(1);
}

}  // namespace

void Shop::start() { UpdateBoostValues(); }

void Shop::UpdateBoostValues() {
  // 1.
  if (textForGems) write(textForGems.get(), gems());
  // 2.
  coinsValue = RemoteValues::Instance().getRemoteValue("CoinsOnRewardedVideo").asInt();
  write(coinsTextGems.get(), coinsValue);
  write(coinsText.get(), coinsValue);
  // 3, 4.
  const ItemsEconomy* economy = ItemsEconomy::instance.get();
  // The first label decides for the whole list: if it is absent, no overlay price is written.
  const bool overlayPrices = !DisbableBoosterGemsPrice.empty() && DisbableBoosterGemsPrice.front();
  for (const Offer& offer : kOffers) {
    this->*offer.price = RemoteValues::Instance().getRemoteValue(offer.priceKey).asInt();
    write(at(BoosterGemsPrice, offer.labelIndex), this->*offer.price);
    if (overlayPrices) write(at(DisbableBoosterGemsPrice, offer.labelIndex), this->*offer.price);
    write(at(BoostLevel, offer.labelIndex), economy ? (economy->*offer.stock)() : 0);
  }
  // 5.
  UpdateEnableDisableButtons();
}

void Shop::UpdateEnableDisableButtons() {
  const int32_t total = gems();
  // A total equal to the price is enough, as in buy: with 20 gems and a price of 20, 20 < 20 is
  // false and the overlay stays off.
  for (const Offer& offer : kOffers)
    if (GameObject* overlay = at(disableButtons, offer.overlayIndex)) overlay->setActive(total < this->*offer.price);
}

void Shop::buy(const Offer& offer) {
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  const int32_t price = this->*offer.price;
  if (economy && price <= economy->SET_GET_TOTAL_GEMS_OF_GAME()) {
    // Spent, not earned back negatively: the earn path would report a negative earning and submit a
    // lowered total to the gem leaderboard.
    economy->SUBTRACT_TOTAL_GEMS_OF_GAME(price);
    (economy->*offer.addStock)(1);
    // Runs after both the charge and the added boost, so labels and overlays show the new state.
    // With 25 gems and a price of 20, 5 gems remain and the overlay for that boost appears.
    UpdateBoostValues();
    showGems();
    CustomAnalytics::logDesignEvent(offer.purchaseEvent);
    if (ParticleEffect* stars = at(starsEffects, offer.starsIndex)) stars->play();
  } else {
    // With too few gems or no economy object nothing is charged, and the shop turns to tab 1
    // instead.
    clickOnEnableMode(1);
  }
  buttonSound();
}

void Shop::clickOnEnableMode(int number) {
  auto tab = [&](size_t i, bool selected) {
    const std::vector<std::string>& sprites = selected ? DisableButtons : EnableButtons;
    if (i < coinsAndGemsImages.size() && coinsAndGemsImages[i] && i < sprites.size())
      coinsAndGemsImages[i]->setSprite(sprites[i]);
    if (i < gemsAndCoins.size() && gemsAndCoins[i]) gemsAndCoins[i]->setActive(selected);
  };
  // Deselecting all tabs first leaves at most one selected. A negative number then selects none,
  // and one past the end is stopped by the bounds checks in tab.
  for (size_t i = 0; i < gemsAndCoins.size(); ++i) tab(i, false);
  if (number >= 0) tab(static_cast<size_t>(number), true);
  buttonSound();
}

void Shop::clickOnGetFreeCoins() {
  GameConstants::checkForWatchVideo = kWatchVideoTag;
  buttonSound();
  Log::info("Reward Given after watch Video");
  AdsUtility::showRewardedVideo();
}

void Shop::RewardedVideoComplete() {
  Log::info("rewardOnRewardedVideo reward Given ");
  // A different tag means the video was asked for elsewhere, so the shop must not pay for it.
  if (GameConstants::checkForWatchVideo != kWatchVideoTag) return;
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  if (!economy) {
    Log::error("Shop: no economy object; the free coins are not given.");
    return;
  }
  Log::info(str("Current Coins ", economy->SET_GET_TOTAL_COINS_OF_GAME(), " ", coinsValue));
  economy->SET_GET_TOTAL_COINS_OF_GAME(coinsValue);
  showCoins();
  if (gameObject()->activeInHierarchy()) {
    startRoutine(coinsSoundNextFrame());
  } else if (SoundManager* sound = SoundManager::instance.get()) {
    sound->coinsAddSound(1);  // a closed shop runs no routine; the sound comes at once
  }
}

// The map's wallet bar in the menu, the level's own display in a restaurant scene.
void Shop::showCoins() {
  if (levelManager) levelManager->showCoins();
  if (gameManager) gameManager->showCoins();
}

void Shop::showGems() {
  if (levelManager) levelManager->showGems();
  if (gameManager) gameManager->showGems();
}

Routine Shop::coinsSoundNextFrame() {
  co_await nextFrame();
  if (SoundManager* sound = SoundManager::instance.get()) sound->coinsAddSound(1);
}

}  // namespace zestoria
