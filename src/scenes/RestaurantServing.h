#pragma once
#include "scenes/RestaurantContext.h"

namespace zestoria {

// The serving part of a restaurant scene.
void addServingObjects(RestaurantContext& scene);
void wireServing(RestaurantContext& scene);

}  // namespace zestoria
