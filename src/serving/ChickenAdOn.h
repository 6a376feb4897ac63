#pragma once
#include "serving/Sauce.h"

namespace zestoria {

// The source of the breakfast chicken. First version: the class by which the plate manager
// routes its portions (a member of the sauce sources, see Sauce).
class ChickenAdOn final : public Sauce {
  Z_COMPONENT(ChickenAdOn)
};

}  // namespace zestoria
