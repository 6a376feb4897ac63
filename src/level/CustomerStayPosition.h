#pragma once
#include "platform/Component.h"

namespace zestoria {

// One seat at the counter; the object's position is where its customer stands. The walk times are
// scene values, per seat, because the seats lie at different distances from the door.
class CustomerStayPosition final : public Component {
  Z_COMPONENT(CustomerStayPosition)

 public:
  bool isOccupied = false;          // from seating until the customer starts to walk out
  float timeToReachPosition = 1.5f;  // seconds from the entrance to this seat
  float timeToOutPosition = 1.5f;    // seconds from this seat to the exit
};

}  // namespace zestoria
