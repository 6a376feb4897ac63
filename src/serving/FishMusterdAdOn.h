#pragma once
#include "serving/Sauce.h"

namespace zestoria {

// The source of the breakfast-fish mustard. First version: the class by which the plate manager
// routes its portions (a member of the sauce sources, see Sauce).
class FishMusterdAdOn final : public Sauce {
  Z_COMPONENT(FishMusterdAdOn)
};

}  // namespace zestoria
