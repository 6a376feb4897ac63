#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace zestoria {

// Base of everything a customer can be handed: plates, glasses, cups, breads, desserts and fries
// packets. The customer manager reads the product id, the price and the drink flag when an item is
// offered, and calls back the three virtual operations: reset the id on a match, act once served,
// switch to auto-serve.
class OrderServingScript : public Component {
 public:
  std::vector<std::string> orderNames;  // what was placed on the item, in placing order
  std::string idOfProduct;              // compared with the customers' orders; "" matches nothing
  int32_t priceOfServingItem = 0;       // coins the customer pays for it
  bool isDrink = false;                 // counted in the stored drink-serving counters
  bool isSentToCustomer = false;        // matched and on its way; the item's own reset clears it
  bool isClickable = false;             // a tap serves the item only while set
  bool isAutoServeOn = false;

  int32_t PRICE_OF_SERVING_ITEM() const { return priceOfServingItem; }
  void PRICE_OF_SERVING_ITEM(int32_t value) { priceOfServingItem = value; }

  // The base takes no taps; the items that can be served replace this.
  void onPointerClick() override {}
  // After a match, so that a second tap during the flight finds no order.
  virtual void resetProductID();
  // Once the item has reached the customer: a plate empties, a glass refills, a holder frees.
  virtual void onServingAction();
  virtual void autoServePowerUpisActive();
};

}  // namespace zestoria
