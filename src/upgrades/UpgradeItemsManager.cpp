/*
 * Runs the upgrade shop: it picks the rack page for the map level, marks the cards that can be
 * afforded and takes a press through the dialog to a purchase. clickOnItemForUpgrade stores the
 * card, its price and okStatus, where 1 means buy, 2 means too few coins and 0 means do nothing.
 * clickOnOkButton acts on those stored values, so the price charged is the one found at the press.
 * The coins go before the card stores its step, because the card's refresh calls back into
 * recommendOption, which reads the new total.
 */
#include "upgrades/UpgradeItemsManager.h"

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/DialogTweens.h"
#include "menus/LevelManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Text.h"
#include "services/AdsUtility.h"
#include "services/CustomAnalytics.h"
#include "services/SoundManager.h"
#include "upgrades/UpgradeCard.h"
#include "upgrades/UpgradeItems.h"

namespace zestoria {
namespace {

constexpr int kLeaveShopAdPlacement = 10;
constexpr float kTutorialDelaySeconds = 0.25f;
constexpr int kFirstPurchaseLevel = 4;
constexpr int kFirstMarkerLevel = 9;
// The last map level of rack pages 0 to 3; page 4 holds everything above.
constexpr int kLastLevelOfPage[] = {20, 40, 60, 100};
constexpr DialogTweens::Step kDialogGrow{{1.2f, 1.2f, 1.2f}, 0.2f};
constexpr DialogTweens::Step kDialogSettle{{1, 1, 1}, 0.2f};
constexpr DialogTweens::Step kShopFirst{{0.95f, 0.95f, 0.95f}, 0.2f};
constexpr DialogTweens::Step kShopSecond{{0.85f, 0.85f, 0.85f}, 0.2f};
// The table layouts whose purchases are counted.
constexpr int32_t kFirstTable = 0;
constexpr int32_t kSecondTable = 1;

void setActive(GameObject* object, bool active) {
  if (object) object->setActive(active);
}
// Lets the calls below pass a Ref directly; an empty one ends up in the null check above.
void setActive(const Ref<GameObject>& object, bool active) { setActive(object.get(), active); }

void showWithParent(GameObject* dialog) {
  if (!dialog) return;
  // clickOnCrossButtn closes the dialog by hiding its parent, so the parent has to be shown again
  // as well.
  if (GameObject* parent = dialog->parent()) parent->setActive(true);
  dialog->setActive(true);
}

// Finds the same child as UpgradeCard::tutorialHint: the marker and the tutorial hint are one
// object, so it must stay last in the card.
GameObject* lastChild(GameObject* object) {
  const size_t children = object ? object->childCount() : 0;
  return children ? object->child(children - 1) : nullptr;
}

// Without an economy the wallet counts as empty, so only a card priced 0 or less looks affordable.
int32_t storedCoins() {
  const ItemsEconomy* economy = ItemsEconomy::instance.get();
  return economy ? economy->SET_GET_TOTAL_COINS_OF_GAME() : 0;
}

void setLabel(const Ref<Text>& label, const std::string& text) {
  if (label) label->setText(text);
}

// A dialog row: its part, its two pictures and its two numbers.
void fillRow(const Ref<GameObject>& part, const std::vector<Ref<Image>>& images, const std::vector<Ref<Text>>& labels,
             const std::vector<std::string>& pictures, int32_t from, int32_t to) {
  // A card without pictures for this row leaves the part untouched; it stays hidden because
  // closing the dialog hid it.
  if (pictures.empty()) return;
  setActive(part, true);
  // Stops at the shorter list, so a missing picture or image slot is skipped rather than read out
  // of range.
  for (size_t i = 0; i < images.size() && i < pictures.size(); ++i)
    if (images[i]) images[i]->setSprite(pictures[i]);
  if (labels.size() >= 2) {
    setLabel(labels[0], std::to_string(from));
    setLabel(labels[1], std::to_string(to));
  }
}

SoundManager* sound() { return SoundManager::instance.get(); }

}  // namespace

// The name must match the string that showRackPage passes to invoke.
void UpgradeItemsManager::awake() { bindInvoke("openTutorialToBuyAnItem", &UpgradeItemsManager::openTutorialToBuyAnItem); }

// Picks the page from the map level each time, so a rack chosen with the arrows is not kept after
// the shop is reopened.
void UpgradeItemsManager::onEnable() { showRackPage(); }

int32_t UpgradeItemsManager::mapLevel() const {
  const LevelManager* map = levelManager.get();
  return map ? map->levelNumber : 0;
}

void UpgradeItemsManager::showRackPage() {
  const int32_t level = mapLevel();
  // Each limit belongs to its own page: level 20 gives page 0, level 21 page 1, level 100 page 3
  // and level 101 page 4.
  size_t page = 0;
  while (page < std::size(kLastLevelOfPage) && level > kLastLevelOfPage[page]) ++page;
  if (allRackWindows.size() != kRackPages)
    Log::error("UpgradeItemsManager: " + std::to_string(allRackWindows.size()) + " rack pages, not 5.");
  // Runs even after the error above, so the pages that exist are still switched. If the wanted
  // page is absent, all are hidden.
  for (size_t p = 0; p < allRackWindows.size(); ++p) setActive(allRackWindows[p], p == page);
  // The first purchase level, 4, lies on page 0, so other pages need no timer. The level itself is
  // tested when the delayed call runs.
  if (page == 0) invoke("openTutorialToBuyAnItem", kTutorialDelaySeconds);
}

void UpgradeItemsManager::openTutorialToBuyAnItem() {
  if (mapLevel() != kFirstPurchaseLevel) return;
  if (!Prefs::hasKey(kTutorialBuyAnItem)) Prefs::setInt(kTutorialBuyAnItem, 0);
  // Any value but 0 means the hand was already shown, so it appears once across runs.
  if (Prefs::getInt(kTutorialBuyAnItem) != 0) return;
  Prefs::setInt(kTutorialBuyAnItem, 1);
  setActive(BuyStoveItemTutorial, true);
}

void UpgradeItemsManager::upgradeAllITemStatus() {
  for (const Ref<UpgradeItems>& card : upgradeItems)
    if (card) card->updateStatusOfUpgrade();
}

// Refreshes each card before reading its flag, and stops at the first unfinished one, so later
// cards are then not refreshed. An empty list counts as all upgraded.
bool UpgradeItemsManager::checkIsAllItemsUpgraded() {
  for (const Ref<UpgradeItems>& card : upgradeItems) {
    if (!card) continue;
    card->updateStatusOfUpgrade();
    if (!card->isUpgradedComplete) return false;
  }
  return true;
}

// Reads the fields as the last refresh left them, without refreshing. Unlike the markers, it
// counts only cards of the current table layout.
bool UpgradeItemsManager::isAnyRecomendationAvailabe() const {
  const ItemsEconomy* economy = ItemsEconomy::instance.get();
  if (!economy) return false;
  const int32_t coins = economy->SET_GET_TOTAL_COINS_OF_GAME();
  for (const Ref<UpgradeItems>& card : upgradeItems)
    if (card && coins >= card->priceOfUpgrade && !card->isUpgradedComplete && card->isUnlocked &&
        card->tableNumber == economy->gpNumber)
      return true;
  return false;
}

// The argument is unused: a purchase changes the wallet for all cards, so each marker is set anew.
// Below level 9 nothing is touched, which leaves the shared last child to the tutorial hints.
void UpgradeItemsManager::recommendOption(UpgradeItems*) {
  if (mapLevel() < kFirstMarkerLevel) return;
  for (const Ref<UpgradeItems>& card : upgradeItems) {
    if (!card) continue;
    totalCoins = storedCoins();
    setActive(lastChild(card->gameObject()),
              totalCoins >= card->priceOfUpgrade && !card->isUpgradedComplete && card->isUnlocked);
  }
}

void UpgradeItemsManager::clickOnItemForUpgrade(GameObject* cardObject) {
  // 1.
  upgradeItemForRequest = cardObject;
  const UpgradeItems* card = cardObject ? cardObject->getComponent<UpgradeItems>() : nullptr;
  if (!card) {
    Log::error("UpgradeItemsManager: the pressed object is no upgrade card.");
    // Clears what an earlier press left, so that OK cannot act on the former card's status.
    okStatus = 0;
    return;
  }
  GameObject* shown = nullptr;
  if (card->isUnlocked) {
    // 2.
    totalCoins = storedCoins();
    // Kept until OK, where this amount is subtracted and reported.
    upgradeReqCoins = card->priceOfUpgrade;
    commonInformationForUpgradedItem(*card);
    // With 300 coins and a price of 2000 the dialog names the missing 1700, and OK will open the
    // coin shop. Equal amounts are enough to buy.
    if (totalCoins < upgradeReqCoins) {
      moreCoinsRequired = upgradeReqCoins - totalCoins;
      setLabel(textOfInformation, std::to_string(moreCoinsRequired));
      setActive(dialogueInformationPart, true);
      if (coinImageForShop) coinImageForShop->gameObject()->setActive(true);
      okStatus = 2;
    } else {
      setActive(dialogueInformationPart, false);
      okStatus = 1;
    }
    shown = unlockItemDialogue.get();
  } else {
    // 3.
    setLabel(infoDialogueText, "Unlock after Level " + std::to_string(card->unlockLevelNumber));
    // The notice sells nothing, so a later OK must find no purchase waiting.
    okStatus = 0;
    shown = infoDialogue.get();
  }
  if (!shown) {
    Log::error("UpgradeItemsManager: the shop has no buy dialog or unlock notice in the scene.");
    return;
  }
  showWithParent(shown);
  // 4. A close still running on this dialog must not hide it when it ends.
  DialogTweens::stop(shown);
  DialogTweens::chain(shown, kDialogGrow, kDialogSettle, nullptr);
}

// Each row is filled on its own, so a card may show quantity, advantage, both or neither.
void UpgradeItemsManager::commonInformationForUpgradedItem(const UpgradeItems& card) {
  fillRow(quatityInformationPart, quantityImageOfDialogue, textQuantityOfDialogue, card.quantityImage, card.quantityFrom,
          card.quantityTo);
  fillRow(advantageInformationPart, advatageImageOfDialogue, textAdvantageOfDialogue, card.advantageImage,
          card.advantageFrom, card.advantageTo);
}

void UpgradeItemsManager::clickOnCrossButtn() {
  // Cleared at once, not when the tween ends, so taps during the closing animation do nothing.
  okStatus = 0;
  if (SoundManager* s = sound()) {
    s->buttonSound(1);
    s->popDownSound(1);
  }
  GameObject* dialog = unlockItemDialogue.get();
  if (!dialog) return;
  // Ends an opening animation that is still running, so two chains do not drive the same dialog.
  DialogTweens::stop(dialog);
  const Ref<UpgradeItemsManager> self(this);
  // The callback runs after the tween, so it checks self and looks the dialog up again rather than
  // keeping a raw pointer.
  DialogTweens::chain(dialog, kDialogGrow, kDialogSettle, [self] {
    if (!self) return;
    if (GameObject* d = self->unlockItemDialogue.get())
      if (GameObject* parent = d->parent()) parent->setActive(false);
    // The parts are hidden here because fillRow only ever shows them; otherwise the next card
    // without pictures would keep this card's rows.
    setActive(self->advantageInformationPart, false);
    setActive(self->quatityInformationPart, false);
    setActive(self->dialogueInformationPart, false);
    if (self->coinImageForShop) self->coinImageForShop->gameObject()->setActive(false);
  });
}

void UpgradeItemsManager::clickOnOkButton() {
  // 1. The close forgets the dialog: the closing dialog still takes taps, and a second OK must not
  // buy again at the price already paid.
  const int32_t status = okStatus;
  clickOnCrossButtn();
  if (status == 1) {
    // Looked up again at OK time, since only the pressed object was stored, not its card.
    UpgradeItems* card = upgradeItemForRequest ? upgradeItemForRequest->getComponent<UpgradeItems>() : nullptr;
    if (!card) {
      Log::error("UpgradeItemsManager: OK without a card; nothing is bought.");
      return;
    }
    // 2.1 to 2.3
    Prefs::setInt(UpgradeCard::kStoveHintFlag, 1);
    if (const ItemsEconomy* economy = ItemsEconomy::instance.get()) {
      // Layouts other than 0 and 1 give null, and their purchases are not counted.
      const std::string* counter = economy->gpNumber == kFirstTable    ? &GameConstants::table1UpgradeCounts
                                   : economy->gpNumber == kSecondTable ? &GameConstants::table2UpgradeCounts
                                                                       : nullptr;
      if (counter) Prefs::setInt(*counter, Prefs::getInt(*counter) + 1);
    }
    if (SoundManager* s = sound()) s->upgradeItemSound(1);
    // 2.4
    if (ItemsEconomy* economy = ItemsEconomy::instance.get()) economy->SUBTRACT_TOTAL_COINS_OF_GAME(upgradeReqCoins);
    // Follows the subtraction, so that the new total is there to show.
    if (LevelManager* map = levelManager.get()) map->showCoins();
    // 2.5 to 2.7
    setActive(lastChild(card->gameObject()), false);
    // Runs after the coins are taken and the marker is hidden: from level 9 on, its refresh sets
    // the markers again from the reduced wallet.
    card->upgradeClickedItem();
    // The refresh has already moved on to the next step, so 1 is taken off: buying step 1 leaves
    // unlockedNumber at 2 and reports "Upgrade:1".
    CustomAnalytics::upgrade_item(card->gameObject()->name(), "Upgrade:" + std::to_string(card->unlockedNumber - 1) +
                                                                  ",TableNo:" + std::to_string(card->tableNumber));
    CustomAnalytics::spent_virtual_currency("coins", upgradeReqCoins);
  } else if (status == 2) {
    // 3.
    if (!shop) {
      Log::error("UpgradeItemsManager: no coin shop in the scene.");
      return;
    }
    // The buy dialog is already closing by now, because clickOnCrossButtn ran first for every
    // status.
    DialogTweens::open(shop.get(), kShopFirst, kShopSecond, nullptr);
    CustomAnalytics::logDesignEvent("shop_opened_upgrades");
  }
}

void UpgradeItemsManager::clickOnContineuButton() {
  AdsUtility::showAd(kLeaveShopAdPlacement);
  if (SoundManager* s = sound()) {
    s->buttonSound(1);
    s->popDownSound(1);
  }
  // Hides the shop itself as well as its windows; showing it again runs onEnable, which picks the
  // page anew.
  gameObject()->setActive(false);
  for (const Ref<GameObject>& window : upgradeWindows) setActive(window, false);
  CustomAnalytics::logDesignEvent("shop_closed_upgrades");
}

void UpgradeItemsManager::clickOnChangeRack(GameObject* window) {
  for (const Ref<GameObject>& arrow : arrows)
    if (Animator* a = arrow ? arrow->getComponent<Animator>() : nullptr) a->setEnabled(false);
  if (SoundManager* s = sound()) s->itemTapSound(1);
  // All pages are hidden before the chosen one is shown, so at most one is open. A null window
  // leaves none.
  for (const Ref<GameObject>& page : allRackWindows) setActive(page, false);
  setActive(window, true);
  CustomAnalytics::logDesignEvent("upgrades_back_forth");
}

}  // namespace zestoria
