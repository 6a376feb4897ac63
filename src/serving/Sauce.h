#pragma once
#include "cooking/TappingItems.h"

namespace zestoria {

// Base of the sauce add-on sources, whose portions the plate manager routes through adAdOn3. First
// version: the class its members share, so that the routing can tell a portion by its member class;
// the sources themselves come with their own task.
class Sauce : public TappingItems {};

}  // namespace zestoria
