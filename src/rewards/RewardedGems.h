#pragma once
#include "platform/Ref.h"
#include "rewards/RewardedVideoButton.h"

namespace zestoria {

class MainMenuUI;

// Four gems for a video, counted up on the menu's gem counter.
class RewardedGems final : public RewardedVideoButton {
  Z_COMPONENT(RewardedGems)

 public:
  static constexpr Row kRow{"GEMSREWARD", Currency::Gems, 4, nullptr};
  RewardedGems() : RewardedVideoButton(kRow) {}

  Ref<MainMenuUI> _mainMenuUI;

 protected:
  void refreshCounter() override;
};

}  // namespace zestoria
