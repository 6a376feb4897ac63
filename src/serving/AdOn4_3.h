#pragma once
#include "serving/Sauce.h"

namespace zestoria {

// The source of the paratha sauce, mixed in a bowl. First version: the class by which the plate manager
// routes its portions (a member of the sauce sources, see Sauce).
class AdOn4_3 final : public Sauce {
  Z_COMPONENT(AdOn4_3)
};

}  // namespace zestoria
