#pragma once
#include "upgrades/MachineCardRows.h"
#include "upgrades/MachineUpgradeCard.h"

namespace zestoria {

// The ice-cream machine's card: three steps, each taking 2 s off the ice-cream time. Every step block
// sets its dialog numbers, the third included (time now > 2 less, then > 1 less at step 3); the
// effect is never set. Nothing else reads its key or its time.
class IceCreamMachineUpgrade final : public MachineUpgradeCard {
  Z_COMPONENT(IceCreamMachineUpgrade)

 public:
  static constexpr int32_t kSecondsPerStep = 2;

  IceCreamMachineUpgrade() : MachineUpgradeCard(kIceCreamMachineUpgradeRow) {}

 protected:
  void setStepNumbers(int step) override;
  void setThirdStepNumbers() override;
  void applyStep() override;

 private:
  void showTime(int32_t less);
};

}  // namespace zestoria
