#pragma once
#include "scenes/RestaurantContext.h"

namespace zestoria {

// The kitchen part of a restaurant scene.
void addKitchenObjects(RestaurantContext& scene);
void wireKitchen(RestaurantContext& scene);

}  // namespace zestoria
