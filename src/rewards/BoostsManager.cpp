/*
 * Runs the dialog that sells or gives away a boost, and the panel that explains a locked one.
 * clickOnBoosts stores the boost, its price and okStatus, and clickOnOkButton later acts on those
 * stored values, so the dialog has to be opened through clickOnBoosts first. Confirming either
 * pays and switches the boost on or leads to the shop. Opening hides the target screen, and the
 * end of the closing animation brings it back.
 */
#include "rewards/BoostsManager.h"

#include "data/ItemsEconomy.h"
#include "level/DialogTweens.h"
#include "level/Tutorial.h"
#include "menus/LevelManager.h"
#include "menus/LocalizedText.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "rewards/Boosts.h"
#include "services/CustomAnalytics.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

// Opening and closing both swell to 1.2 before settling at full size; the shop dips to 0.95 and
// rests at 0.85.
const DialogTweens::Step kOpenFirst{Vec3::all(1.2f), 0.2f};
const DialogTweens::Step kOpenSecond{Vec3::one(), 1.5f, Ease::OutElastic};
const DialogTweens::Step kCloseFirst{Vec3::all(1.2f), 0.2f};
const DialogTweens::Step kCloseSecond{Vec3::one(), 0.2f};
const DialogTweens::Step kShopFirst{{0.95f, 0.95f, 1.2f}, 0.2f};
const DialogTweens::Step kShopSecond{{0.85f, 0.85f, 1}, 1.0f, Ease::OutElastic};

void setActive(const Ref<GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

void offTutorial() {
  if (Tutorial* guide = Tutorial::instance.get()) guide->offTutorial();
}

// The label shows the English key's text in the chosen language.
void showTranslated(Text* label, const std::string& key) {
  if (!label) return;
  // The key goes in first, so a label without a LocalizedText still shows the English words.
  label->setText(key);
  if (LocalizedText* localized = label->getComponent<LocalizedText>()) localized->updateText();
}

}  // namespace

void BoostsManager::clickOnBoosts(GameObject* boostItem, bool isFirstTry) {
  Boosts* boost = boostItem ? boostItem->getComponent<Boosts>() : nullptr;
  if (!boost) {
    Log::error("BoostsManager: the dialog was asked for by something that is no boost.");
    return;
  }
  // 1.
  if (levelManager) levelManager->hideTargetScreen();
  boostedItem = boostItem;
  totalGems = ItemsEconomy::instance ? ItemsEconomy::instance->SET_GET_TOTAL_GEMS_OF_GAME() : 0;
  boostNumberSelected = boost->boostNumber;
  if (isFirstTry) {
    // 2.
    setActive(getFreeButton, true);
    // A price of 0 lets the free try share the paid path in clickOnOkButton, which then subtracts
    // 0 gems.
    boostsReqCoins = 0;
    okStatus = 1;
  } else {
    // 3. A free dialog before left its button shown; this one is paid.
    setActive(getFreeButton, false);
    boostsReqCoins = boost->priceOfBoost;
    if (priceText) priceText->setText(std::to_string(boostsReqCoins));
    // With 30 gems and a price of 50, the label shows 20 and okStatus 2 sends OK to the shop. With
    // exactly 50 the boost can be bought, and okStatus is 1.
    if (totalGems < boostsReqCoins) {
      moreCoinsRequired = boostsReqCoins - totalGems;
      if (textOfInformation) textOfInformation->setText(std::to_string(moreCoinsRequired));
      setActive(moreCoinsRequiredObject, true);
      setActive(buyGemsButton, true);
      setActive(buyBoostButton, false);
      okStatus = 2;
    } else {
      okStatus = 1;
      if (textOfInformation) textOfInformation->setText("");
      // Closing the dialog hides the price label, so it has to be shown again here.
      if (priceText) priceText->gameObject()->setActive(true);
      setActive(buyBoostButton, true);
      setActive(moreCoinsRequiredObject, false);
      setActive(buyGemsButton, false);
    }
  }
  // 4.
  setActive(dialogueInformationPart, true);
  showTranslated(textForStatment.get(), boost->textForStatemt);
  if (bootsDialogue) DialogTweens::open(bootsDialogue.get(), kOpenFirst, kOpenSecond, nullptr);
}

void BoostsManager::clickOnOkButton() {
  // 1.
  offTutorial();
  // Starts the closing animation for both outcomes. The stored selection is not cleared by it, so
  // the steps below can still use it.
  clickOnCrossButtn(bootsDialogue.get());
  if (okStatus == 1) {
    // 2.
    if (ItemsEconomy* economy = ItemsEconomy::instance.get()) economy->SUBTRACT_TOTAL_GEMS_OF_GAME(boostsReqCoins);
    // Must come before boostItem, which takes one from the stock: a stock of 0 goes to 1 and back
    // to 0, with the boost now on. If the button's object is gone, the added boost stays in stock.
    increaseBoostNumber();
    if (levelManager) levelManager->showGems();
    if (SoundManager* sound = SoundManager::instance.get()) sound->powerUpActiveSound(1);
    if (Boosts* boost = boostedItem ? boostedItem->getComponent<Boosts>() : nullptr) {
      boost->boostItem();
      boost->AfterPurchasedSetValues();
    }
    CustomAnalytics::spent_virtual_currency("gems", boostsReqCoins);
    return;
  }
  // 3.
  if (shop) DialogTweens::open(shop.get(), kShopFirst, kShopSecond, nullptr);
  CustomAnalytics::logDesignEvent("open_shop_from_boost_ui");
}

void BoostsManager::clickOnCrossButtn(GameObject* dialogue) {
  if (SoundManager* sound = SoundManager::instance.get()) {
    sound->buttonSound(1);
    sound->popUpSound(1);
  }
  if (!dialogue) return;
  // The callback runs after the animation, when the manager or the dialogue may have been
  // destroyed. It therefore holds Refs and tests them separately, so the dialogue is still hidden
  // if the manager has gone.
  DialogTweens::chain(dialogue, kCloseFirst, kCloseSecond, [self = Ref<BoostsManager>(this), d = Ref<GameObject>(dialogue)] {
    if (d) {
      d->setActive(false);
      if (GameObject* layer = d->parent()) layer->setActive(false);
    }
    if (!self.alive()) return;
    setActive(self->dialogueInformationPart, false);
    if (self->priceText) self->priceText->gameObject()->setActive(false);
    if (self->levelManager) self->levelManager->showTargetScreen();
  });
}

// Leaves the stored price and okStatus alone, since nothing is bought from this panel.
void BoostsManager::showInformation(const std::string& unlockReqString) {
  offTutorial();
  if (levelManager) levelManager->hideTargetScreen();
  showTranslated(informationOfunlockItem.get(), unlockReqString);
  if (dialogueInformation) DialogTweens::open(dialogueInformation.get(), kOpenFirst, kOpenSecond, nullptr);
}

void BoostsManager::increaseBoostNumber() {
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  if (!economy) return;
  // These numbers must match the boostNumber in each boost's Row; a number without a case adds no
  // stock.
  switch (boostNumberSelected) {
    case 1: economy->SET_GET_TOTAL_BOOST_NO_BURN(1); break;
    case 2: economy->SET_GET_TOTAL_BOOST_INSTANT_COOK(1); break;
    case 3: economy->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(1); break;
    case 4: economy->SET_GET_TOTAL_BOOST_DOUBLE_COINS(1); break;
    default: break;
  }
}

}  // namespace zestoria
