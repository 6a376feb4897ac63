/*
 * Refreshes an upgrade card from its stored step keys and carries out its purchases. A refresh
 * tests the gate level, then the steps; each passing test fills the price, step and dialog numbers
 * through the kind hooks, and changeStatusOfUpgradeItem draws them and calls the shop for its
 * markers. A purchase stores the key of the current step, runs the kind's applyStep before or
 * after that, and refreshes again, so the fields then describe the next step. The shop reads those
 * same fields for its dialog and its price.
 */
#include "upgrades/UpgradeCard.h"

#include <algorithm>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "menus/LevelManager.h"
#include "menus/LocalizationManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Text.h"
#include "upgrades/UpgradeItemsManager.h"

namespace zestoria {
namespace {

constexpr const char* kFreeText = "Free";

// Takes null because a card may lack a hint, a hand or a price part.
void setActive(GameObject* object, bool active) {
  if (object) object->setActive(active);
}

// Keeps a value that is already stored, so a hint flag that reached 1 is not reset by later
// refreshes.
int32_t createdAsZero(const std::string& key) {
  if (!Prefs::hasKey(key)) Prefs::setInt(key, 0);
  return Prefs::getInt(key);
}

}  // namespace

std::string UpgradeCard::logName() const { return "Upgrade card '" + gameObject()->name() + "'"; }

// Gives 0 without a shop or a map, which matches no tutorial because 0 in a row means that the
// card has none.
int32_t UpgradeCard::mapLevel() const {
  const UpgradeItemsManager* shop = upgradeItemsManager.get();
  const LevelManager* map = shop ? shop->levelManager.get() : nullptr;
  return map ? map->levelNumber : 0;
}

GameObject* UpgradeCard::tutorialHint() const {
  // The count is unsigned, so subtracting 1 from an empty list would wrap to a huge index.
  const size_t children = gameObject()->childCount();
  return children ? gameObject()->child(children - 1) : nullptr;
}

bool UpgradeCard::bought(int step) const {
  // The key is the prefix followed by the step number, and only the value 1 counts as bought. A
  // row without a step key has bought nothing.
  return row_->stepKey && Prefs::getInt(*row_->stepKey + std::to_string(step)) == 1;
}

// The hint duties stay outside refreshSteps because that returns early for a locked card, and they
// must run then too. The first part creates the flags that the last part reads.
void UpgradeCard::updateStatusOfUpgrade() {
  runHintDutiesFirst();
  refreshSteps();
  runHintDutiesLast();
}

void UpgradeCard::refreshSteps() {
  // 1. The gate.
  if (Prefs::getInt(GameConstants::levelNumber + std::to_string(row_->gateLevel)) == 0) {
    unlockLevelNumber = row_->shownLevel;
    setActive(priceInfo.get(), false);
    if (Image* face = getComponent<Image>()) face->setSprite(boxImage);
    isUnlocked = false;
    return;
  }
  // Must be set before the step tests, because changeStatusOfUpgradeItem returns at once while it
  // is false.
  isUnlocked = true;
  if (!row_->stepKey) {
    Log::error(logName() + " has no step key; it shows nothing to buy.");
    return;
  }
  // 2. Step 1: no key ends in "0", so this always passes.
  if (Prefs::getInt(*row_->stepKey + "0") == 0) {
    unlockedNumber = 1;
    int32_t price = row_->stepPrices[0];
    // 3. The tutorial level, while step 1 is unbought.
    if (row_->tutorial.mapLevel != 0 && mapLevel() == row_->tutorial.mapLevel &&
        Prefs::getInt(*row_->stepKey + std::to_string(unlockedNumber)) == 0) {
      // Only this branch shows the hint; upgradeClickedItem hides it again when the step is
      // bought.
      setActive(tutorialHint(), true);
      price = tutorialPrice(price);
    }
    priceOfUpgrade = price;
    setStepNumbers(1);
    changeStatusOfUpgradeItem(false);
  }
  // Keeps the count between 1 and 3, so that step - 1 is a valid index into stepPrices below.
  const int32_t steps = std::clamp(row_->steps, 1, static_cast<int32_t>(row_->stepPrices.size()));
  for (int step = 2; step <= steps; ++step) {
    // With three steps and only key 1 bought, step 2 sets stepPrices[1] and step 3 is skipped, so
    // step 2 stays current. With keys 1 and 2 bought, step 3 overwrites it.
    if (!bought(step - 1)) continue;
    priceOfUpgrade = row_->stepPrices[static_cast<size_t>(step - 1)];
    unlockedNumber = step;
    if (step == 2)
      setStepNumbers(step);
    else
      setThirdStepNumbers();
    changeStatusOfUpgradeItem(false);
  }
  if (bought(steps)) {
    priceOfUpgrade = row_->finishedPrice;
    // One past the last step: faceIndex then picks the finished face behind the step faces, and
    // upgradeClickedItem refuses to buy.
    unlockedNumber = steps + 1;
    setFinishedState();
    changeStatusOfUpgradeItem(true);
  }
}

// A tutorial price taken from the wallet is never below 0: a negative price would pass the shop's
// test with any wallet, and taking a negative amount would add coins and lower the coins spent.
int32_t UpgradeCard::tutorialPrice(int32_t stepPrice) const {
  switch (row_->tutorial.price) {
    case UpgradeCardRow::TutorialPrice::Free:
      return 0;
    case UpgradeCardRow::TutorialPrice::CoinsMinus: {
      const ItemsEconomy* economy = ItemsEconomy::instance.get();
      const int32_t coins = economy ? economy->SET_GET_TOTAL_COINS_OF_GAME() : 0;
      // With minus 100, a wallet of 500 gives a price of 400, and a wallet of 50 gives 0 instead
      // of -50.
      return std::max<int32_t>(0, coins - row_->tutorial.minus);
    }
    case UpgradeCardRow::TutorialPrice::StepPrice:
      break;
  }
  return stepPrice;
}

void UpgradeCard::setStepNumbers(int step) {
  quantityFrom = step;
  quantityTo = step + 1;
}

void UpgradeCard::setTimeFallNumbers(int step, int32_t effect) {
  // Without an economy or a changed value the advantage numbers keep what they held before.
  if (const ItemsEconomy* economy = ItemsEconomy::instance.get(); economy && row().changed) {
    // Read afresh at each refresh, so after a purchase has lowered the time from 10 to 9 the
    // dialog moves from 10 > 9 to 9 > 8.
    advantageFrom = economy->get(*row().changed);
    advantageTo = advantageFrom - 1;
  }
  effectFactor = effect;
  // The qualified call skips virtual dispatch. Kinds call this method from their own
  // setStepNumbers, so a plain call would come back here without end.
  UpgradeCard::setStepNumbers(step);
}

void UpgradeCard::changeStatusOfUpgradeItem(bool finished) {
  // 1.
  if (!isUnlocked) return;
  // 2. The face.
  const size_t state = static_cast<size_t>(std::max(faceIndex(), 0));
  if (Image* face = getComponent<Image>()) {
    if (state < upgradeImages.size()) {
      face->setSprite(upgradeImages[state]);
      // Has to follow setSprite, since the size is taken from the sprite just set.
      if (row_->sizesToSprite) face->setNativeSize();
    } else {
      Log::error(logName() + " has no face for step " + std::to_string(unlockedNumber) + "; it keeps its face.");
    }
  }
  // 3.
  writeOrderSprite();
  // 4.
  if (finished) {
    setActive(priceInfo.get(), false);
    if (Image* badge = finishUpgradeImage.get()) badge->gameObject()->setActive(true);
    if (Text* label = coinsInfoText.get()) label->gameObject()->setActive(false);
    if (Button* button = getComponent<Button>()) button->setInteractable(false);
    isUpgradedComplete = true;
  } else {
    setActive(priceInfo.get(), true);
    if (Image* badge = finishUpgradeImage.get()) badge->gameObject()->setActive(false);
    if (Text* label = coinsInfoText.get()) {
      label->gameObject()->setActive(true);
      // Changes the label only; the shop still compares and charges priceOfUpgrade.
      label->setText(row_->showsFree && unlockedNumber == 1 ? LocalizationManager::textFor(kFreeText) : std::to_string(priceOfUpgrade));
    }
    isUpgradedComplete = false;
  }
  // 5.
  if (UpgradeItemsManager* shop = upgradeItemsManager.get()) shop->recommendOption(this);
}

void UpgradeCard::writeOrderSprite() {
  // A row key takes precedence: its bought steps pick the picture list, and this card's step picks
  // the entry.
  if (row_->rowKey) {
    loadOrderImages(unlockedNumber);
    return;
  }
  if (!row_->orderSprite) return;
  ProductsGame* products = ProductsGame::instance.get();
  const size_t state = static_cast<size_t>(std::max(unlockedNumber - 1, 0));
  if (!products) return;
  if (state >= upgradeOrderImages.size()) {
    Log::error(logName() + " has no order picture for step " + std::to_string(unlockedNumber) + ".");
    return;
  }
  // The row holds a pointer to a ProductsGame member, so one line serves every card. loadSprites
  // follows the write so that it sees the new name.
  products->*row_->orderSprite = upgradeOrderImages[state];
  products->loadSprites();
}

void UpgradeCard::loadOrderImages(int step) {
  ProductsGame* products = ProductsGame::instance.get();
  if (!products || !row_->orderSprite || !row_->rowKey) return;
  // Step 2 of the row key is tested before step 1, so the higher bought step decides. With neither
  // bought the first list is used.
  const std::vector<std::string>& pictures = Prefs::getInt(*row_->rowKey + "2") == 1   ? upgradeOrder2Images
                                             : Prefs::getInt(*row_->rowKey + "1") == 1 ? upgradeOrder1Images
                                                                                        : upgradeOrder0Images;
  const size_t state = static_cast<size_t>(std::max(step - 1, 0));
  if (state >= pictures.size()) {
    Log::error(logName() + " has no order picture for step " + std::to_string(step) + " in its row.");
    return;
  }
  products->*row_->orderSprite = pictures[state];
  products->loadSprites();
}

void UpgradeCard::upgradeClickedItem() {
  // Allows steps 1 to N only. A finished card stands at N + 1 and a card never refreshed at 0, so
  // neither stores a key.
  if (!row_->stepKey || unlockedNumber < 1 || unlockedNumber > row_->steps) {
    Log::error(logName() + " has no step " + std::to_string(unlockedNumber) + " to buy; nothing is stored.");
    return;
  }
  // 1. The cards with a tutorial level hide their hint first.
  if (row_->tutorial.mapLevel != 0) setActive(tutorialHint(), false);
  // Kinds that answer true change the economy while the step key is still unset; the others do it
  // after the key is stored. Either way it runs once, and before the refresh moves unlockedNumber
  // and effectFactor on.
  if (appliesBeforeStepKey()) applyStep();
  // 2.
  const std::string step = std::to_string(unlockedNumber);
  Prefs::setInt(*row_->stepKey + step, 1);
  if (row_->extraStepKey) Prefs::setInt(*row_->extraStepKey + step, 1);
  // 3.
  if (!appliesBeforeStepKey()) applyStep();
  // 4.
  updateStatusOfUpgrade();
}

void UpgradeCard::runHintDutiesFirst() {
  if (row_->hintDuties & UpgradeCardRow::kCreatesHintKeys) {
    createdAsZero(kStoveHintFlag);
    createdAsZero(kPlateHintFlag);
  }
  if (row_->hintDuties & UpgradeCardRow::kHidesStoveHand) setActive(BuyStoveItemTutorial.get(), false);
}

// Locked or not: the plate hand follows the first stove purchase once.
void UpgradeCard::runHintDutiesLast() {
  const uint8_t duties = row_->hintDuties;
  if (duties & UpgradeCardRow::kHidesStoveHandLast) setActive(BuyStoveItemTutorial.get(), false);
  if (duties & (UpgradeCardRow::kShowsPlateHand | UpgradeCardRow::kShowsPlatterHand)) {
    // Needs a purchase made (first flag 1) and the plate hand not yet shown (second flag 0).
    if (Prefs::getInt(kStoveHintFlag) == 1 && Prefs::getInt(kPlateHintFlag) == 0) {
      // Stored along with showing the hand, so the next refresh finds 1 and does not show it
      // again.
      Prefs::setInt(kPlateHintFlag, 1);
      setActive((duties & UpgradeCardRow::kShowsPlateHand) ? BuyPlateItemTutorial.get() : BuyPlatterTutorial.get(),
                true);
    }
  }
  // Runs after the showing above, so on a card with both duties the plate hand ends up hidden.
  if (duties & UpgradeCardRow::kHidesPlateHand) setActive(BuyPlateItemTutorial.get(), false);
}

}  // namespace zestoria
