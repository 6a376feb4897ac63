#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;
class PowerUp;
class Text;

// The auto-serve button of the power-up bar: while it is on, finished plates, glasses and made items
// go to the waiting customers without a tap. A tap uses one boost of the stored stock at once; with no
// stock the buy dialog sells one use for gems, or sends the player to the gem shop panel when the
// gems do not suffice. Until the player has reached a level above 20 the button is invisible and
// dead; the first level where it is available stands still at its start and gives the first use free.
//
// Children of the button: 0 shown once the boost is on, 1 while it is available and not on.
class AutoServeCustomerBoost final : public Component {
  Z_COMPONENT(AutoServeCustomerBoost)

 public:
  Ref<PowerUp> powerUp;
  Ref<GameObject> infoDialogue;             // the locked button's information dialog
  Ref<GameObject> buyDialogue;
  Ref<GameObject> shopDialogue;             // the level's gem shop panel
  Ref<GameObject> buyGemsButton;            // shown when gems are missing
  Ref<GameObject> buyBoostButton;           // shown when the gems suffice
  Ref<GameObject> buyFreeButton;            // shown for the free first use
  Ref<GameObject> moreCoinsRequiredObject;  // the missing-gems notice
  Ref<GameObject> dialogueInformationPart;  // the boost's description in the buy dialog
  int32_t priceOfPowerUp = 0;               // gems for one use; 0 for the rest of a level that gave it free
  Ref<Text> infoText, buyInfoText, priceText, textOfInformation, textForNumberOfBoosts;
  bool isUnlocked = false;
  bool isActive = false;  // auto-serve is on in this level
  int32_t buyStatus = 0;  // what the buy dialog's confirm does: 0 buy, 1 open the gem shop panel
  int32_t numberOfBoostAvailable = 0;  // the stock when the level started; not refreshed
  Ref<GameObject> Particles;           // the effect on the button while the boost is being started
  Ref<GameObject> HighlightBG;         // behind the button during the free first use
  bool isFreeForUse = false;           // the next tap opens the free first use

  void start() override;
  void clickOnPowerUp();
  void clickOnOkButton();  // the buy dialog's confirm, also the take-it-free button
  // Closes a dialog and its parent, and lets the level run again.
  void clickOnCrossButtonOfDialogue(GameObject* dialogue);
  // Closes a dialog without touching the game time.
  void clickOnCrossButtn(GameObject* dialogue);
  void boostItem();
  // Auto-serve off here: stored "autoServeCustomersOn" 0 and the effect hidden.
  void unBoostItem();

 private:
  void freeFirstUse();
  void describe();  // the description, in the chosen language
  void openBuyDialogue(float settleSeconds);
};

}  // namespace zestoria
