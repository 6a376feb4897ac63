#pragma once
#include "serving/Sauce.h"

namespace zestoria {

// The source of the platter ketchup. First version: the class by which the plate manager
// routes its portions (a member of the sauce sources, see Sauce).
class PlatterKatchupAdOn final : public Sauce {
  Z_COMPONENT(PlatterKatchupAdOn)
};

}  // namespace zestoria
