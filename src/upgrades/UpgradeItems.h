#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;
class Image;
class Text;
class UpgradeItemsManager;

// The base of the kitchen upgrade cards: one button of the upgrade shop that sells one to three
// steps of one kitchen item. A card keeps nothing of its own between runs but its stored step keys:
// every refresh recomputes the step, the price, the dialog numbers and the look from them.
//
// The two virtual operations do nothing here; every card overrides both (see UpgradeCard, the one
// engine all cards run on).
class UpgradeItems : public Component {
  Z_COMPONENT(UpgradeItems)

 public:
  Ref<UpgradeItemsManager> upgradeItemsManager;  // the shop: markers, presses, the map level
  std::string boxImage;                          // face while locked
  std::vector<std::string> upgradeImages;        // face per step, then the finished face (N + 1)
  std::vector<std::string> advantageImage;       // the dialog's advantage pictures; empty: no row
  std::vector<std::string> quantityImage;        // the dialog's quantity pictures; empty: no row
  Ref<Image> finishUpgradeImage;                 // badge of a finished card
  Ref<GameObject> priceInfo;                     // coin icon and price label
  Ref<Text> coinsInfoText;                       // the price label

  // Set by the card.
  int32_t priceOfUpgrade = 0;  // coins for the current step; the placeholder price once finished
  int32_t tableNumber = 0;     // the restaurant table layout the card belongs to (scene data)
  int32_t unlockedNumber = 0;  // current step from 1; N + 1 once all N steps are bought
  int32_t quantityFrom = 0;
  int32_t quantityTo = 0;
  int32_t advantageFrom = 0;
  int32_t advantageTo = 0;
  int32_t effectFactor = 0;       // what a purchase applies to the economy value
  int32_t unlockLevelNumber = 0;  // the level the shop names while the card is locked
  bool isUpgradedComplete = false;
  bool isUnlocked = false;

  // The refresh from the stored steps.
  virtual void updateStatusOfUpgrade() {}
  // The purchase of the current step; the shop has taken the coins already.
  virtual void upgradeClickedItem() {}

  // The card's button: the design event "<object name>_Upgraded", then the shop's press.
  void clickOnUpgrade();

  // Shows the price; every card replaces this with its refresh.
  void start() override;
};

}  // namespace zestoria
