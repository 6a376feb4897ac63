#include "level/AutoServeCustomerBoost.h"

#include "data/GameConstants.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"

namespace zestoria {

void AutoServeCustomerBoost::unBoostItem() {
  isActive = false;
  Prefs::setInt(GameConstants::autoServeCustomers, 0);
  if (Particles) Particles->setActive(false);
}

}  // namespace zestoria
