#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class GameManager;
class GameObject;
class Image;
class ItemsEconomy;
class LevelManager;
class ParticleEffect;
class Text;

// The shop dialog: three tabs, the four pre-level boosts for gems and free coins for a rewarded
// video. The menu holds one beside the map; every restaurant scene holds one as its controller's
// shop, which refreshes that controller's wallet display instead of the map's.
class Shop final : public Component {
  Z_COMPONENT(Shop)

 public:
  static inline const char* const kWatchVideoTag = "ShopCheck";
  static constexpr int kBoosts = 4;

  // What tells one boost offer from another. The shop's arrays keep three different orders of the
  // boosts (the designers' scene data), so each offer names its place in each of them.
  struct Offer {
    const char* priceKey;                             // remote value of the gem price
    int32_t Shop::*price;                             // the price as last read
    int32_t (ItemsEconomy::*stock)() const;           // the stock property
    void (ItemsEconomy::*addStock)(int32_t);          // adds to the stock
    const char* purchaseEvent;
    int labelIndex;    // in BoosterGemsPrice, BoostLevel and DisbableBoosterGemsPrice
    int overlayIndex;  // in disableButtons
    int starsIndex;    // in starsEffects
  };
  enum OfferId { kNoBurn, kHappyCustomer, kInstantCook, kDoubleCoins };
  static const Offer kOffers[kBoosts];

  std::vector<std::string> EnableButtons;   // tab button picture when not selected
  std::vector<std::string> DisableButtons;  // tab button picture when selected
  std::vector<Ref<GameObject>> gemsAndCoins;   // the tab panels
  Ref<Text> coinsText, coinsTextGems;          // the free-coins amount (optional)
  Ref<LevelManager> levelManager;              // absent in a level scene
  std::vector<Ref<Image>> coinsAndGemsImages;  // the tab buttons
  int32_t coinsValue = 0;                      // coins of one free-coins video
  // No burn, no angry customers, instant cooking, double coins.
  std::vector<Ref<Text>> BoosterGemsPrice, BoostLevel;
  // Double coins, no burn, no angry customers, instant cooking.
  std::vector<Ref<ParticleEffect>> starsEffects;
  int32_t NoBurnBoostPrice = 0, HappyCustomerBoostPrice = 0, InstantCookBoostPrice = 0, DoubleCoinsBoostPrice = 0;
  // Shown while a boost is too dear: double coins, no burn, instant cooking, no angry customers.
  std::vector<Ref<GameObject>> disableButtons;
  std::vector<Ref<Text>> DisbableBoosterGemsPrice;  // optional, in the order of BoosterGemsPrice
  Ref<Text> textForGems;                            // the gem total (optional)
  // The restaurant scene's controller, whose wallet display the shop refreshes there.
  Ref<GameManager> gameManager;

  void start() override;

  void UpdateBoostValues();
  void UpdateEnableDisableButtons();
  // Selects tab number (0 to 2).
  void clickOnEnableMode(int number);
  void OnNoBurnBoostClicked() { buy(kOffers[kNoBurn]); }
  void OnHappyCustomerBoostClicked() { buy(kOffers[kHappyCustomer]); }
  void OnInstantCookBoostClicked() { buy(kOffers[kInstantCook]); }
  void OnDoubelCoinsBoostClicked() { buy(kOffers[kDoubleCoins]); }
  void clickOnGetFreeCoins();
  void RewardedVideoComplete();

 private:
  void buy(const Offer& offer);
  void showCoins();
  void showGems();
  Routine coinsSoundNextFrame();
};

}  // namespace zestoria
