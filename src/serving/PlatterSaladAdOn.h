#pragma once
#include "serving/Sauce.h"

namespace zestoria {

// The source of the platter salad. First version: the class by which the plate manager
// routes its portions (a member of the sauce sources, see Sauce).
class PlatterSaladAdOn final : public Sauce {
  Z_COMPONENT(PlatterSaladAdOn)
};

}  // namespace zestoria
