/*
 * Writes the ticket total to its label after the payment and closes the offering popup once the
 * icon has flown.
 */
#include "rewards/RewardedTicket.h"

#include <string>

#include "data/ItemsEconomy.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

namespace zestoria {

void RewardedTicket::refreshCounter() {
  if (ticketsText && ItemsEconomy::instance)
    ticketsText->setText("x" + std::to_string(ItemsEconomy::instance->SET_GET_TOTAL_TICKETS_OF_GAME()));
}

}  // namespace zestoria

namespace zestoria {

void RewardedTicket::afterFlight() {
  if (!parent) return;
  parent->setActive(false);
  // The popup's own parent would otherwise stay active around it.
  if (GameObject* layer = parent->parent()) layer->setActive(false);
}

}  // namespace zestoria
