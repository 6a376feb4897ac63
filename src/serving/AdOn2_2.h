#pragma once
#include "serving/Sauce.h"

namespace zestoria {

// The source of the poori sauce. First version: the class by which the plate manager
// routes its portions (a member of the sauce sources, see Sauce).
class AdOn2_2 final : public Sauce {
  Z_COMPONENT(AdOn2_2)
};

}  // namespace zestoria
