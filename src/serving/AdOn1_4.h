#pragma once
#include "serving/Sweets.h"

namespace zestoria {

// The source of the shawarma sauce. First version: the class by which the plate manager
// routes its portions (a member of the sweet sources, see Sweets).
class AdOn1_4 final : public Sweets {
  Z_COMPONENT(AdOn1_4)
};

}  // namespace zestoria
