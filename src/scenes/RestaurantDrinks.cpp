#include "scenes/RestaurantDrinks.h"

namespace zestoria {

void addDrinksObjects(RestaurantContext&) {}

void wireDrinks(RestaurantContext&) {}

}  // namespace zestoria
