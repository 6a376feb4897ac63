#pragma once
#include "serving/OrderServingScript.h"

namespace zestoria {

// Base of the plate kinds. First version: the one operation the customer manager calls, a tap on a
// plate that no customer wants; the plates' issue builds the rest on it.
class Plate : public OrderServingScript {
 public:
  // Read by the kitchen: the coconut gate and the coconut stations take a coconut only while a plate
  // lacks its main item.
  bool isMainItemPlaced = false;  // the plate holds its main item
  bool isLocked = false;          // the plate is not bought

  // Counts a tap toward the plate's double tap (a second one within 0.5 s bins it). The base does
  // nothing; the kinds count.
  virtual void increaseDoubleTapCounter();
};

}  // namespace zestoria
