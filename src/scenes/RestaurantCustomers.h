#pragma once
#include "scenes/RestaurantContext.h"

namespace zestoria {

// The customers part of a restaurant scene.
void addCustomerObjects(RestaurantContext& scene);
void wireCustomers(RestaurantContext& scene);

}  // namespace zestoria
