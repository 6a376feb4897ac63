/*
 * Pairs each part's object-adding function with its wiring function; the scene builder runs the
 * first of every pair in this order, then the second, so wiring can look up another part's
 * objects.
 */
#include "scenes/RestaurantCustomers.h"
#include "scenes/RestaurantDesserts.h"
#include "scenes/RestaurantDrinks.h"
#include "scenes/RestaurantKitchen.h"
#include "scenes/RestaurantMachines.h"
#include "scenes/RestaurantServing.h"

namespace zestoria {

const std::vector<RestaurantPart>& restaurantParts() {
  static const std::vector<RestaurantPart> parts = {
      {addCustomerObjects, wireCustomers},
      {addKitchenObjects, wireKitchen},
      {addServingObjects, wireServing},
      {addDrinksObjects, wireDrinks},
      {addMachinesObjects, wireMachines},
      {addDessertsObjects, wireDesserts},
  };
  return parts;
}

}  // namespace zestoria
