#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class Customer;
class CustomerStayPosition;
class GameManager;
class GameObject;
class OrderServingScript;

// The customer pool and the seats of a restaurant scene. It seats a free pooled customer with an
// order row whenever the controller sends one, hands every served item to the first waiting seated
// customer whose order has an unserved slot of the item's product id (flying the item there and
// paying its price into that customer's reward and the combo), keeps the stored serving counters,
// and relays customer events to the controller.
//
// The seated list holds the customers from seating until they collect; its order is the order of
// matching. A new scene makes a new manager, so the list and the counters start empty per level.
class CustomerManager final : public Component {
  Z_COMPONENT(CustomerManager)

 public:
  Ref<GameManager> gameManager;
  std::vector<Ref<CustomerStayPosition>> customerStayPosition;  // the seats, searched in order
  std::vector<Ref<Customer>> customer;                          // the pool, searched in order
  std::vector<Ref<Customer>> customerOnTableList;               // the seated list
  int32_t servedCustomerforEndless = 0;                         // fully served in this buffet level
  std::string coinsImage;                                       // the coin that pops where an item lands

  static constexpr int kNoWaitingCustomer = 10;
  static inline const std::string servedCustomersForEndless = "ServedCustomersForEndless";

  void start() override;

  // Seats a customer with this row; isThumbsUpTarget is the level's main-target kind. With no free
  // seat or no free figure, the send is given back to the controller (outside buffet mode) so that
  // the row is offered again with its next send.
  void sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int isThumbsUpTarget);
  // A tapped or auto-served item (any object with an OrderServingScript).
  void clickedOnItem(GameObject* clickedItem);
  // Seated-list index of the waiting customer with the least patience left; ties go to the later
  // one; kNoWaitingCustomer when none waits.
  int isAnyCustomerWaiting();
  void giveCupCakeToCustomer(GameObject* cupCake, int waitingCustomerNumber);
  void setTotalTimeOfCustomer(int seconds);
  void activeHappyCustomerPowerUp();
  void autoServePowerUpisActive();
  // Every customer that was sent leaves at once; the seated list is cleared.
  void resetCustomer();

  // ---- What the customers report
  void customerServed();
  void dishServed(GameObject* item);
  void customerIsAngry(int sideTargetNumber);
  void removecustomerFromList(Customer* leaving);
  void getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery);
  void sendNextCustomer();
  void sendIDForTutorial(const std::string& id);
  void serveReadyItems();

  // The flight of a matched item to slot `slotIndex` of the customer, then its payment.
  void serveItem(Customer* toCustomer, size_t slotIndex, OrderServingScript* item);

 private:
  bool isBuffet() const;
  bool autoServeBoostActive() const;
  void giveSendBack();
  void popCoin(GameObject* slot);
};

}  // namespace zestoria
