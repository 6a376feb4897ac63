#pragma once
#include "scenes/RestaurantContext.h"

namespace zestoria {

// The self-running drink machines of a restaurant scene: the soda fountain with its machines, the
// lassi pot, the sugar-cane and coffee machines, their template drinks and holder slots, wired to
// the Indian dishes hub and (for soda) the glass hub.
void addMachinesObjects(RestaurantContext& scene);
void wireMachines(RestaurantContext& scene);

}  // namespace zestoria
