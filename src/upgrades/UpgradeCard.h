#pragma once
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "upgrades/UpgradeCardRow.h"
#include "upgrades/UpgradeItems.h"

namespace zestoria {

class GameObject;

// The one engine of every upgrade card: the refresh, the show and the purchase, driven by the card's
// row (UpgradeCardRow). A kind (stoves, plates, machines, prices) adds what differs by kind through
// the hooks; each card is a named final class of its kind holding its row.
//
// Refresh. A card whose gate level is closed is locked: it shows its box face, hides its price and
// changes nothing else (its step fields keep their former values, no marker refresh). An unlocked
// card runs independent step tests, each overwriting what the one before set: step 1 always (no key
// ends in "0"), step s when key s - 1 is bought, finished when key N is bought. So the last passing
// test decides, and a key bought out of order shows the numbers of the last block that ran.
class UpgradeCard : public UpgradeItems {
 public:
  // Order sprite per state, indexed like upgradeImages; on row-key cards one row per row-key step.
  std::vector<std::string> upgradeOrderImages;
  std::vector<std::string> upgradeOrder0Images;
  std::vector<std::string> upgradeOrder1Images;
  std::vector<std::string> upgradeOrder2Images;
  // The hands of the first purchases, on the cards whose row names the duty.
  Ref<GameObject> BuyStoveItemTutorial;
  Ref<GameObject> BuyPlateItemTutorial;
  Ref<GameObject> BuyPlatterTutorial;

  // The stored hint flags of the first purchases.
  static inline const std::string kStoveHintFlag = "ISStoveUpgrade";
  static inline const std::string kPlateHintFlag = "ISPlateUpgrade";

  void start() override { updateStatusOfUpgrade(); }
  void updateStatusOfUpgrade() override;
  void upgradeClickedItem() override;

  // Face, order sprite, price or finished look, then the shop's markers. Does nothing while locked.
  void changeStatusOfUpgradeItem(bool finished);
  // Row-key cards: the order sprite of step from the row that the row key's bought steps pick.
  void loadOrderImages(int step);

  const UpgradeCardRow& row() const { return *row_; }
  // The card's tutorial hint, which the shop also uses as its marker: its last child.
  GameObject* tutorialHint() const;

 protected:
  explicit UpgradeCard(const UpgradeCardRow& row) : row_(&row) {}

  // Kind hooks.
  // The dialog numbers and effectFactor of step 1 or 2; the default counts items n > n + 1.
  virtual void setStepNumbers(int step);
  // The numbers of a card that takes a second off a time per step: the time now > one less, items
  // n > n + 1.
  void setTimeFallNumbers(int step, int32_t effect);
  // A three-step card's step 3 keeps the numbers of step 2 unless the kind says otherwise.
  virtual void setThirdStepNumbers() {}
  // What the finished block sets besides the price and the state; the dialog numbers stay.
  virtual void setFinishedState() {}
  // What a purchase changes besides the step key.
  virtual void applyStep() {}
  // Coins cards write the price before the step key.
  virtual bool appliesBeforeStepKey() const { return false; }
  // The order sprite of the current step (the row's field, or the row key's rows).
  virtual void writeOrderSprite();
  // The entry of upgradeImages the face shows: the current step's.
  virtual int32_t faceIndex() const { return unlockedNumber - 1; }

  // The map level: the level whose target screen opened the shop.
  int32_t mapLevel() const;

 private:
  void refreshSteps();
  int32_t tutorialPrice(int32_t stepPrice) const;
  bool bought(int step) const;
  void runHintDutiesFirst();
  void runHintDutiesLast();
  std::string logName() const;

  const UpgradeCardRow* row_;
};

}  // namespace zestoria
