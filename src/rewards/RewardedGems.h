#pragma once
#include "platform/Ref.h"
#include "rewards/RewardedVideoButton.h"

namespace zestoria {

class MainMenuUI;
class Text;

// Four gems for a video, counted up on the menu's gem counter.
class RewardedGems final : public RewardedVideoButton {
  Z_COMPONENT(RewardedGems)

 public:
  static constexpr Row kRow{"GEMSREWARD", Currency::Gems, 4, nullptr, 0.2f};
  RewardedGems() : RewardedVideoButton(kRow) {}

  Ref<Text> _rewardText;  // not written by code
  Ref<MainMenuUI> _mainMenuUI;

 protected:
  void refreshCounter() override;
};

}  // namespace zestoria
