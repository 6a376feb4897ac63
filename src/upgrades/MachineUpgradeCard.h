#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "upgrades/CoinsUpgradeCard.h"
#include "upgrades/UpgradeCard.h"

namespace zestoria {

// The machine and glass cards: each step opens one more glass, cup or holder of a machine at the
// next level start and takes 1 s off the machine's time (the row's `changed`). The dialog shows
// items n > n + 1 and the time now > one less.
//
// Every step block writes the card's push picture (entry 0, 1, then 2 when finished). The cards whose
// row names a push hand that picture to their coins card in the step-2 and finished blocks, so a
// finished card pushes entry 1 and then entry 2 at every refresh, and one at step 1 pushes nothing.
class MachineUpgradeCard : public UpgradeCard {
 public:
  // Where a card keeps its coins-card link and its push pictures; each card names them its own way.
  // All null on the cards that have none.
  struct PushFields {
    Ref<CoinsUpgradeCard>* link = nullptr;
    std::string* picture = nullptr;
    std::vector<std::string>* pictures = nullptr;  // step 1, step 2, finished
  };
  virtual PushFields pushFields() { return {}; }

 protected:
  using UpgradeCard::UpgradeCard;

  void setStepNumbers(int step) override;
  void setFinishedState() override;
  // No floor: a finished card sells nothing more, which bounds the falls.
  void applyStep() override;
  // The cards without an order sprite still rebuild the order icons.
  void writeOrderSprite() override;

 private:
  void setPushPicture(size_t entry);
  void pushToCoinsCard();
};

}  // namespace zestoria
