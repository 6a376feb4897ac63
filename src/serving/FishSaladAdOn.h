#pragma once
#include "serving/Sauce.h"

namespace zestoria {

// The source of the breakfast-fish salad. First version: the class by which the plate manager
// routes its portions (a member of the sauce sources, see Sauce).
class FishSaladAdOn final : public Sauce {
  Z_COMPONENT(FishSaladAdOn)
};

}  // namespace zestoria
