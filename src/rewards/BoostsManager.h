#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class Boosts;
class GameObject;
class LevelManager;
class Text;

// The dialogs of the four boost buttons on the target screen: the buy dialog (a free try, a
// purchase for gems, or the gems still missing, whose OK opens the shop) and the information
// dialog of a locked boost. Closing either reopens the target screen, which refreshes the boosts.
class BoostsManager final : public Component {
  Z_COMPONENT(BoostsManager)

 public:
  Ref<LevelManager> levelManager;
  std::vector<Ref<Boosts>> boosts;
  Ref<GameObject> bootsDialogue;            // the buy dialog
  Ref<GameObject> dialogueInformationPart;  // the buy dialog's information block
  Ref<GameObject> dialogueInformation;      // the locked-boost information dialog
  Ref<GameObject> moreCoinsRequiredObject;  // the missing-gems block
  Ref<GameObject> shop;                     // the shop panel
  Ref<GameObject> boostedItem;              // the button whose dialog is open
  Ref<GameObject> buyGemsButton, buyBoostButton, getFreeButton;
  Ref<Text> textForStatment;          // the boost's description
  Ref<Text> textOfInformation;        // the missing gems
  Ref<Text> informationOfunlockItem;  // the information dialog's text
  Ref<Text> priceText;
  int32_t totalGems = 0;
  int32_t boostsReqCoins = 0;  // the gems the OK button takes
  int32_t moreCoinsRequired = 0;
  int32_t okStatus = 0;  // 1: OK switches the boost on; 2: OK opens the shop
  int32_t boostNumberSelected = 0;

  void clickOnBoosts(GameObject* boostItem, bool isFirstTry);
  void clickOnOkButton();
  void clickOnCrossButtn(GameObject* dialogue);
  void showInformation(const std::string& unlockReqString);
  void increaseBoostNumber();
};

}  // namespace zestoria
