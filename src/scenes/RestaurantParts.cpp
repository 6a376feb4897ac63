#include "scenes/RestaurantCustomers.h"
#include "scenes/RestaurantKitchen.h"

namespace zestoria {

const std::vector<RestaurantPart>& restaurantParts() {
  static const std::vector<RestaurantPart> parts = {
      {addCustomerObjects, wireCustomers},
      {addKitchenObjects, wireKitchen},
  };
  return parts;
}

}  // namespace zestoria
