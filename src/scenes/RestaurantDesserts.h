#pragma once
#include "scenes/RestaurantContext.h"

namespace zestoria {

// The dessert part of a restaurant scene: the cake maker's template and timer, the pie oven, the
// cake and pie holders and the dessert hub's trash point.
void addDessertsObjects(RestaurantContext& scene);
void wireDesserts(RestaurantContext& scene);

}  // namespace zestoria
