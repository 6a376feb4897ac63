#pragma once
#include "scenes/RestaurantContext.h"

namespace zestoria {

// The drinks part of a restaurant scene.
void addDrinksObjects(RestaurantContext& scene);
void wireDrinks(RestaurantContext& scene);

}  // namespace zestoria
