#include "level/CustomerManager.h"

namespace zestoria {

void CustomerManager::sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int isThumbsUpTarget) {
  sentOrders.push_back(orderIDs);
  lastThumbsUpTarget = isThumbsUpTarget;
}

void CustomerManager::setTotalTimeOfCustomer(int seconds) { totalTimeOfCustomer = seconds; }

void CustomerManager::resetCustomer() { ++resetCustomerCalls; }

void CustomerManager::activeHappyCustomerPowerUp() { happyCustomerPowerUpOn = true; }

void CustomerManager::autoServePowerUpisActive() { autoServeOn = true; }

void CustomerManager::clickedOnItem(GameObject*) {}

int CustomerManager::isAnyCustomerWaiting() { return kNoWaitingCustomer; }

void CustomerManager::giveCupCakeToCustomer(GameObject*, int) {}

}  // namespace zestoria
