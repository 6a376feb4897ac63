#pragma once
#include "serving/Sauce.h"

namespace zestoria {

// The source of the fried-fish sauce. First version: the class by which the plate manager
// routes its portions (a member of the sauce sources, see Sauce).
class AdOn4 final : public Sauce {
  Z_COMPONENT(AdOn4)
};

}  // namespace zestoria
