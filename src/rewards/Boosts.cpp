/*
 * Drives one boost button: whether it is locked, what stock it shows and what a tap does.
 * BoostTheValues loads the price and stock and works out the lock and the free showings;
 * clickOnBoost then acts on those fields. A boost that is on is recorded twice, in isBuy for the
 * button and in the stored on-flag for the level. The boost dialog comes back through boostItem
 * and then AfterPurchasedSetValues.
 */
#include "rewards/Boosts.h"

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/Tutorial.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Text.h"
#include "rewards/BoostsManager.h"
#include "services/CustomAnalytics.h"
#include "services/RemoteValues.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

void offTutorial() {
  if (Tutorial* guide = Tutorial::instance.get()) guide->offTutorial();
}

void setActive(const Ref<GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

}  // namespace

void Boosts::showChild(size_t index, bool shown) {
  if (GameObject* child = gameObject()->child(index)) child->setActive(shown);
}

void Boosts::showCounter(bool shown) { setActive(counter, shown); }

void Boosts::showStock(int32_t stock) {
  // A stock of 3 reads "3", while 0 reads "+".
  if (textForNumberOfBoosts) textForNumberOfBoosts->setText(stock == 0 ? "+" : std::to_string(stock));
}

void Boosts::setOnFlag(int32_t value) const { Prefs::setInt(*row_->onFlag, value); }

void Boosts::sendEvent(const char* event) const { CustomAnalytics::logDesignEvent(event); }

void Boosts::BoostTheValues() {
  // 1.
  priceOfBoost = RemoteValues::Instance().getRemoteValue(row_->priceKey).asInt();
  // 2.
  const ItemsEconomy* economy = ItemsEconomy::instance.get();
  numberOfBoostsAvailable = economy ? (economy->*row_->stock)() : 0;
  showCounter(true);
  showStock(numberOfBoostsAvailable);
  // 3.
  if (Prefs::getInt(GameConstants::levelNumber + std::to_string(row_->unlockLevel)) != 1) {
    unlocked = false;
    showCounter(false);
    // Leaving here keeps both showing keys untouched, so a locked boost does not use up its free
    // tries.
    return;
  }
  // Unlocked calls step through the stored keys: the first call sets firstUseKey, the next finds
  // it set and sets secondShowingKey, and later ones reach the last branch.
  if (Prefs::getInt(*row_->firstUseKey) == 0) {
    // 4. The first showing after the level opened: on for the coming level, without a tap.
    Prefs::setInt(*row_->firstUseKey, 1);
    isFirstTry = true;
    setOnFlag(1);
    showChild(1, true);
    if (row_->hasPointingArrow) setActive(pointingArrow, true);
  } else if (Prefs::getInt(row_->secondShowingKey) == 0) {
    // 5. The second showing: on again, free.
    Prefs::setInt(row_->secondShowingKey, 1);
    isFirstTry = true;
    setOnFlag(1);
    showChild(1, true);
    showCounter(false);
    if (row_->hasPointingArrow)
      setActive(pointingArrow, false);
    else
      offTutorial();
  } else {
    // 6.
    isFirstTry = false;
    showCounter(!isPurchased);
    if (row_->hasPointingArrow) {
      setActive(pointingArrow, false);
      offTutorial();
    }
  }
  // 7.
  if (locks) {
    locks->setActive(false);
    locks->transform().setLocalScale(Vec3{});
  }
  unlocked = true;
  if (Image* image = gameObject()->getComponent<Image>()) image->setColor(Color::white());
}

void Boosts::clickOnBoost() {
  // 1.
  if (!row_->hasPointingArrow) setActive(targetScreenBoostTutorial, false);
  if (SoundManager* sound = SoundManager::instance.get()) sound->buttonSound(1);
  offTutorial();
  // 2.
  if (isBuy) {
    unBoostItem();
    return;
  }
  // 3.
  if (!unlocked) {
    if (boostsManager) boostsManager->showInformation(unlockReqString);
    return;
  }
  // 4.
  if (numberOfBoostsAvailable > 0) {
    boostItem();
    sendEvent(row_->enableEvent);
    return;
  }
  // 5.
  if (!boostsManager) {
    Log::error("Boosts: no boost dialog in the scene; the boost cannot be bought.");
    return;
  }
  boostsManager->clickOnBoosts(gameObject(), isFirstTry);
  sendEvent(row_->dialogOpenEvent);
}

// After a purchase the dialog has already added one to the stock, so the one taken here evens it
// out. numberOfBoostsAvailable keeps its old value until unBoostItem reads the stock again.
void Boosts::boostItem() {
  showCounter(false);
  setOnFlag(1);
  if (ItemsEconomy* economy = ItemsEconomy::instance.get()) (economy->*row_->subtractStock)(1);
  boostItemCommon();
  sendEvent(row_->purchasedEvent);
}

void Boosts::unBoostItem() {
  showCounter(true);
  showStock(numberOfBoostsAvailable);
  if (ItemsEconomy* economy = ItemsEconomy::instance.get()) {
    (economy->*row_->addStock)(1);
    // The field can be out of date: for a boost bought at stock 0 it is still 0, while returning
    // the boost makes the stock 1. It has to be read before unBoostItemCommon, which writes it to
    // the label.
    numberOfBoostsAvailable = (economy->*row_->stock)();
  }
  setOnFlag(0);
  unBoostItemCommon();
}

void Boosts::AfterPurchasedSetValues() {
  offTutorial();
  isPurchased = true;
}

void Boosts::boostItemCommon() {
  isBuy = true;
  showChild(0, true);
  showChild(1, false);
}

void Boosts::unBoostItemCommon() {
  isBuy = false;
  if (textForNumberOfBoosts) textForNumberOfBoosts->setText(std::to_string(numberOfBoostsAvailable));
  showChild(0, false);
  showChild(1, true);
}

}  // namespace zestoria
