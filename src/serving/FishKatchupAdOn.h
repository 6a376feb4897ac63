#pragma once
#include "serving/Sauce.h"

namespace zestoria {

// The source of the breakfast-fish ketchup. First version: the class by which the plate manager
// routes its portions (a member of the sauce sources, see Sauce).
class FishKatchupAdOn final : public Sauce {
  Z_COMPONENT(FishKatchupAdOn)
};

}  // namespace zestoria
