/*
 * Carries out the steps of a machine card: it shows the numbers and picture of a step, forwards
 * that picture to the coins card and lowers the machine's time when a step is applied. The picture
 * is stored before the push, because the push reads it back from the card's field.
 */
#include "upgrades/MachineUpgradeCard.h"

#include "data/ItemsEconomy.h"
#include "data/ProductsGame.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace zestoria {
namespace {
constexpr int32_t kMachineEffect = 1;
constexpr size_t kFinishedPush = 2;
}  // namespace

void MachineUpgradeCard::setStepNumbers(int step) {
  setTimeFallNumbers(step, kMachineEffect);
  // Steps count from 1 and entries from 0. A step of 0 would wrap to a huge entry and end in the
  // error branch, not in a read outside the list.
  setPushPicture(static_cast<size_t>(step - 1));
  if (step == 2) pushToCoinsCard();
}

void MachineUpgradeCard::setFinishedState() {
  setPushPicture(kFinishedPush);
  pushToCoinsCard();
}

void MachineUpgradeCard::setPushPicture(size_t entry) {
  const PushFields fields = pushFields();
  if (!fields.picture || !fields.pictures) return;
  if (entry < fields.pictures->size())
    *fields.picture = (*fields.pictures)[entry];
  else
    Log::error("Upgrade card '" + gameObject()->name() + "' has no push picture " + std::to_string(entry) + ".");
}

void MachineUpgradeCard::pushToCoinsCard() {
  if (row().push == UpgradeCardRow::Push::None) return;
  const PushFields fields = pushFields();
  CoinsUpgradeCard* coins = fields.link ? fields.link->get() : nullptr;
  if (!coins || !fields.picture) return;  // no coins card in this shop
  if (row().push == UpgradeCardRow::Push::NanImages)
    coins->changeNanUpgradeImages(*fields.picture);
  else
    coins->changeGlassUpgradeImages(*fields.picture);
}

void MachineUpgradeCard::applyStep() {
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  if (!economy || !row().changed) {
    Log::error("Upgrade card '" + gameObject()->name() + "': no economy or no machine time; the time stays.");
    return;
  }
  // Subtracts from the current value, so a second call lowers the time again: 8 with a factor of 1
  // gives 7, then 6.
  economy->set(*row().changed, economy->get(*row().changed) - effectFactor);
}

void MachineUpgradeCard::writeOrderSprite() {
  if (row().orderSprite) {
    UpgradeCard::writeOrderSprite();
    return;
  }
  if (ProductsGame* products = ProductsGame::instance.get()) products->loadSprites();
}

}  // namespace zestoria
