#pragma once
#include "serving/Sauce.h"

namespace zestoria {

// The source of the pancake sauce. First version: the class by which the plate manager
// routes its portions (a member of the sauce sources, see Sauce).
class PanCakeAdOn final : public Sauce {
  Z_COMPONENT(PanCakeAdOn)
};

}  // namespace zestoria
