/*
 * Drives one power-up button from level start to activation. start reads the stock and the unlock
 * flag, then hides the button, offers a free use or simply shows it. clickOnPowerUp either
 * activates the boost or opens a dialog, leaving in buyStatus what the buy dialog's confirm will
 * do. clickOnOkButton acts on that value, and both the stock path and the purchase end in
 * boostItem, which hands the boost to the power-up bar. The dialogs share the global time scale,
 * so an opening chain has to be stopped before time is set running again.
 */
#include "level/AutoServeCustomerBoost.h"

#include <string>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/DialogTweens.h"
#include "level/GameManager.h"
#include "level/PowerUp.h"
#include "level/Tutorial.h"
#include "menus/LocalizedText.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "services/CustomAnalytics.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

constexpr int kLastLockedLevel = 20;
constexpr const char* kDescription = "Auto Serve Cooked items!";
// The button becomes available on the first level above 20, so that is the level the text names.
constexpr const char* kLockedText = "Unlocks at Level 21";
constexpr size_t kOnChild = 0;
constexpr size_t kAvailableChild = 1;

constexpr DialogTweens::Step kGrow{Vec3{1.2f, 1.2f, 1.2f}, 0.2f};
// Length of the settle that follows kGrow: the dialog swells to 1.2 in 0.2 s, then springs back to
// full size over this time.
constexpr float kSettleSeconds = 1.2f;
constexpr float kFreeSettleSeconds = 1.5f;
constexpr DialogTweens::Step kCloseGrow{Vec3{1.2f, 1.2f, 1.2f}, 0.2f};
constexpr DialogTweens::Step kCloseSettle{Vec3::one(), 0.2f};
DialogTweens::Step settle(float seconds) { return {Vec3::one(), seconds, Ease::OutElastic}; }

// Scene references may be unset, so show and write skip an empty one and their callers need no
// checks of their own.
void show(const Ref<GameObject>& object, bool on) {
  if (object) object->setActive(on);
}
void write(const Ref<Text>& label, const std::string& text) {
  if (label) label->setText(text);
}
SoundManager* sound() { return SoundManager::instance.get(); }
void offTutorial() {
  if (Tutorial::instance.alive()) Tutorial::instance->offTutorial();
}

}  // namespace

void AutoServeCustomerBoost::start() {
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  numberOfBoostAvailable = economy ? economy->SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER() : 0;
  // A count of 0 or less shows as "+", a count of 3 as "3".
  write(textForNumberOfBoosts, numberOfBoostAvailable <= 0 ? "+" : std::to_string(numberOfBoostAvailable));
  isUnlocked = Prefs::getInt(GameConstants::isautoServeCustomersUnlocked, 0) == 1;

  const GameManager* gm = powerUp && powerUp->gameManager ? powerUp->gameManager.get() : nullptr;
  if (!gm) Log::error("AutoServeCustomerBoost: no power-up bar or controller; the button counts as on level 0.");
  Image* button = getComponent<Image>();
  // Level 20 without the stored flag is still locked and level 21 passes. Once the flag is stored,
  // lower levels pass as well, so a replay of level 5 keeps the button. A missing controller
  // counts as level 0 and so depends on the flag alone.
  if ((gm ? gm->levelNumber : 0) <= kLastLockedLevel && !isUnlocked) {
    if (button) button->setColor(Color{0, 0, 0, 0});
    if (auto* tap = getComponent<Button>()) tap->setInteractable(false);
    return;
  }

  if (Prefs::getInt(GameConstants::autoServeBoostFirstUse, 0) == 0) {
    // Stored at once: a level left while the offer is up loses the free use.
    Prefs::setInt(GameConstants::autoServeBoostFirstUse, 1);
    isFreeForUse = true;
    show(HighlightBG, true);
    show(buyFreeButton, true);
    // Time stays stopped until the button is tapped: clickOnPowerUp sees isFreeForUse, and
    // freeFirstUse sets the scale back to 1.
    Time::setTimeScale(0);
  }
  isUnlocked = true;
  if (button) button->setColor(Color::white());
  if (GameObject* available = gameObject()->child(kAvailableChild)) available->setActive(true);
  Prefs::setInt(GameConstants::isautoServeCustomersUnlocked, 1);
}

void AutoServeCustomerBoost::clickOnPowerUp() {
  if (SoundManager* s = sound()) s->buttonSound(1);
  show(dialogueInformationPart, true);
  describe();
  if (isFreeForUse) {
    freeFirstUse();
    return;
  }
  if (SoundManager* s = sound()) s->popDownSound(1);

  if (!isUnlocked) {
    write(infoText, kLockedText);
    offTutorial();
    DialogTweens::open(infoDialogue.get(), kGrow, settle(kSettleSeconds), nullptr);
    return;
  }
  // The count is a snapshot from start and is not lowered by a use, so isActive is what keeps a
  // second tap from taking another boost out of the stock.
  if (numberOfBoostAvailable > 0) {
    if (!isActive) boostItem();
    return;
  }
  if (isActive) return;  // nothing is sold while the boost is on

  const int32_t gems = ItemsEconomy::instance ? ItemsEconomy::instance->SET_GET_TOTAL_GEMS_OF_GAME() : 0;
  if (gems < priceOfPowerUp) {
    // With 30 gems and a price of 50 the label reads 20. The subtraction runs in 64 bits because a
    // negative gem count could push the result past 32.
    write(textOfInformation, std::to_string(static_cast<int64_t>(priceOfPowerUp) - gems));
    show(moreCoinsRequiredObject, true);
    show(buyGemsButton, true);
    show(buyBoostButton, false);
    buyStatus = 1;
  } else {
    write(textOfInformation, "");
    write(priceText, std::to_string(priceOfPowerUp));
    if (priceText) priceText->gameObject()->setActive(true);
    show(moreCoinsRequiredObject, false);
    show(buyGemsButton, false);
    show(buyBoostButton, true);
    buyStatus = 0;
  }
  describe();
  openBuyDialogue(kSettleSeconds);
}

void AutoServeCustomerBoost::freeFirstUse() {
  Time::setTimeScale(1);
  // A price of 0 lets the gift go through clickOnOkButton's ordinary purchase: buyStatus 0 takes 0
  // gems and then starts the boost.
  priceOfPowerUp = 0;
  isFreeForUse = false;
  write(textOfInformation, "");
  write(priceText, "0");
  if (priceText) priceText->gameObject()->setActive(true);
  show(moreCoinsRequiredObject, false);
  show(buyGemsButton, false);
  show(buyBoostButton, false);
  buyStatus = 0;
  show(dialogueInformationPart, true);
  describe();
  openBuyDialogue(kFreeSettleSeconds);
  if (SoundManager* s = sound()) s->powerUpActiveSound(1);
  CustomAnalytics::spent_virtual_currency("gems", priceOfPowerUp);
}

void AutoServeCustomerBoost::openBuyDialogue(float settleSeconds) {
  // The level stands still once the dialog has opened; every way out kills this chain first.
  DialogTweens::open(buyDialogue.get(), kGrow, settle(settleSeconds), [] { Time::setTimeScale(0); });
}

void AutoServeCustomerBoost::clickOnOkButton() {
  // The stop comes before the scale is set to 1; an opening chain that finished later would call
  // back and freeze the level again.
  DialogTweens::stop(buyDialogue.get());
  Time::setTimeScale(1);
  offTutorial();
  clickOnCrossButtn(buyDialogue.get());

  if (buyStatus == 0) {
    if (ItemsEconomy::instance) ItemsEconomy::instance->SUBTRACT_TOTAL_GEMS_OF_GAME(priceOfPowerUp);
    if (powerUp && powerUp->gameManager) powerUp->gameManager->showGems();
    if (SoundManager* s = sound()) s->powerUpActiveSound(1);
    boostItem();
    CustomAnalytics::spent_virtual_currency("gems", priceOfPowerUp);
    show(HighlightBG, false);
    if (buyDialogue && buyDialogue->parent()) buyDialogue->parent()->setActive(false);
    return;
  }
  if (!shopDialogue) {
    Log::error("AutoServeCustomerBoost: no gem shop panel to open.");
    return;
  }
  DialogTweens::open(shopDialogue.get(), kGrow, settle(kFreeSettleSeconds), nullptr);
  CustomAnalytics::logDesignEvent("open_shop_from_boost_ui");
}

void AutoServeCustomerBoost::boostItem() {
  Time::setTimeScale(1);
  // With a count of 0 the use was bought, and nothing leaves the stock.
  if (numberOfBoostAvailable > 0 && ItemsEconomy::instance)
    ItemsEconomy::instance->SUBTRACT_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(1);
  isActive = true;
  if (powerUp)
    powerUp->autoServePowerUpisActive();
  else
    Log::error("AutoServeCustomerBoost: no power-up bar; auto-serve does not reach the stations.");
  if (GameObject* on = gameObject()->child(kOnChild)) on->setActive(true);
  if (GameObject* available = gameObject()->child(kAvailableChild)) available->setActive(false);
  CustomAnalytics::logDesignEvent("auto_customer_boost_purchased");
}

void AutoServeCustomerBoost::clickOnCrossButtn(GameObject* dialogue) {
  if (SoundManager* s = sound()) {
    s->buttonSound(1);
    s->popDownSound(1);
  }
  if (!dialogue) return;
  DialogTweens::stop(dialogue);  // an opening chain must not call back after the dialog is closed
  // The closing animation outlives this call, so it holds references to the button and the dialog
  // and tests each of them again at its end.
  const Ref<AutoServeCustomerBoost> self(this);
  const Ref<GameObject> closing(dialogue);
  DialogTweens::chain(dialogue, kCloseGrow, kCloseSettle, [self, closing] {
    if (closing) closing->setActive(false);
    if (!self.alive()) return;
    show(self->dialogueInformationPart, false);
    if (self->priceText) self->priceText->gameObject()->setActive(false);
  });
}

void AutoServeCustomerBoost::clickOnCrossButtonOfDialogue(GameObject* dialogue) {
  DialogTweens::stop(dialogue);
  Time::setTimeScale(1);
  if (SoundManager* s = sound()) {
    s->buttonSound(1);
    s->popDownSound(1);
  }
  if (!dialogue) return;
  const Ref<GameObject> closing(dialogue);
  DialogTweens::chain(dialogue, kCloseGrow, kCloseSettle, [closing] {
    if (!closing) return;
    closing->setActive(false);
    if (GameObject* layer = closing->parent()) layer->setActive(false);
  });
}

void AutoServeCustomerBoost::unBoostItem() {
  isActive = false;
  Prefs::setInt(GameConstants::autoServeCustomers, 0);
  if (Particles) Particles->setActive(false);
}

void AutoServeCustomerBoost::describe() {
  write(buyInfoText, kDescription);
  // updateText runs after the plain write, so the constant does not overwrite what a localized
  // label shows.
  if (buyInfoText)
    if (auto* localized = buyInfoText->getComponent<LocalizedText>()) localized->updateText();
}

}  // namespace zestoria
