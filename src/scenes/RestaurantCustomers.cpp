#include "scenes/RestaurantCustomers.h"

namespace zestoria {

void addCustomerObjects(RestaurantContext&) {}

void wireCustomers(RestaurantContext&) {}

}  // namespace zestoria
