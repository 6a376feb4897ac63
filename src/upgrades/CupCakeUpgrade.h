#pragma once
#include <array>

#include "upgrades/PlateCardRows.h"
#include "upgrades/PlateUpgradeCard.h"

namespace zestoria {

// The cup-cake card: three steps whose key nothing else reads. Unlike the other three-step cards,
// every step block sets all four dialog numbers, the third included.
class CupCakeUpgrade final : public PlateUpgradeCard {
  Z_COMPONENT(CupCakeUpgrade)

 public:
  struct DialogNumbers {
    int32_t quantityFrom, quantityTo, advantageFrom, advantageTo;
  };
  static constexpr std::array<DialogNumbers, 3> kDialog{{{1, 1, 7, 15}, {1, 1, 15, 23}, {1, 1, 23, 30}}};

  CupCakeUpgrade() : PlateUpgradeCard(kCupCakeUpgradeRow) {}

 protected:
  void setStepNumbers(int step) override { show(kDialog[static_cast<size_t>(step == 1 ? 0 : 1)]); }
  void setThirdStepNumbers() override { show(kDialog[2]); }

 private:
  void show(const DialogNumbers& numbers) {
    quantityFrom = numbers.quantityFrom;
    quantityTo = numbers.quantityTo;
    advantageFrom = numbers.advantageFrom;
    advantageTo = numbers.advantageTo;
  }
};

}  // namespace zestoria
