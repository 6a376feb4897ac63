#pragma once
#include "platform/Ref.h"
#include "rewards/RewardedVideoButton.h"

namespace zestoria {

class GameObject;
class Text;

// One buffet ticket for a video; the ticket label shows "x" and the new ticket total, and the
// popup that offered it closes after the icon's flight.
class RewardedTicket final : public RewardedVideoButton {
  Z_COMPONENT(RewardedTicket)

 public:
  static constexpr Row kRow{"TICKETSREWARDED", Currency::Tickets, 1, "ad_reward_ticket", 0.1f};
  RewardedTicket() : RewardedVideoButton(kRow) {}

  Ref<Text> ticketsText;
  Ref<Text> customersText;  // not written by code
  Ref<GameObject> parent;   // the popup that holds the button, closed after the flight

 protected:
  void refreshCounter() override;
  void afterFlight() override;
};

}  // namespace zestoria
