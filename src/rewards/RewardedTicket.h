#pragma once
#include "platform/Ref.h"
#include "rewards/RewardedVideoButton.h"

namespace zestoria {

class Text;

// One buffet ticket for a video; the popup's label shows "x" and the new ticket total.
class RewardedTicket final : public RewardedVideoButton {
  Z_COMPONENT(RewardedTicket)

 public:
  static constexpr Row kRow{"TICKETSREWARDED", Currency::Tickets, 1, "ad_reward_ticket"};
  RewardedTicket() : RewardedVideoButton(kRow) {}

  Ref<Text> ticketsText;

 protected:
  void refreshCounter() override;
};

}  // namespace zestoria
