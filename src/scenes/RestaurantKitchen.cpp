#include "scenes/RestaurantKitchen.h"

namespace zestoria {

void addKitchenObjects(RestaurantContext&) {}

void wireKitchen(RestaurantContext&) {}

}  // namespace zestoria
