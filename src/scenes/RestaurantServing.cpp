#include "scenes/RestaurantServing.h"

namespace zestoria {

void addServingObjects(RestaurantContext&) {}

void wireServing(RestaurantContext&) {}

}  // namespace zestoria
