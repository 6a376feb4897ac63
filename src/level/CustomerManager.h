#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameManager;

// The customer pool and seats of a restaurant scene. First version: the operations the level
// controller calls, with no pool yet; it keeps what it was asked, which is what the level tests
// read back until customers exist.
class CustomerManager final : public Component {
  Z_COMPONENT(CustomerManager)

 public:
  Ref<GameManager> gameManager;

  // Seats a customer with this order row; isThumbsUpTarget is the level's main-target kind.
  void sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int isThumbsUpTarget);
  // The full patience of every pooled customer.
  void setTotalTimeOfCustomer(int seconds);
  // Every customer that was sent leaves; the seated list is cleared.
  void resetCustomer();
  void activeHappyCustomerPowerUp();
  // A tapped or auto-served item offered to the waiting customers.
  void clickedOnItem(GameObject* item);
  static constexpr int kNoWaitingCustomer = 10;
  int isAnyCustomerWaiting();
  void giveCupCakeToCustomer(GameObject* cupCake, int waitingCustomerNumber);
  void autoServePowerUpisActive();

  // ---- What this first version was asked, in order
  std::vector<std::vector<std::string>> sentOrders;  // the rows given to sendCustomerWithOrder
  int32_t lastThumbsUpTarget = -1;
  int32_t totalTimeOfCustomer = 0;
  int resetCustomerCalls = 0;
  bool happyCustomerPowerUpOn = false;
  bool autoServeOn = false;
};

}  // namespace zestoria
