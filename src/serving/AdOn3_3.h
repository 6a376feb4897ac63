#pragma once
#include "serving/Sweets.h"

namespace zestoria {

// The source of the gulab jamun. First version: the class by which the plate manager
// routes its portions (a member of the sweet sources, see Sweets).
class AdOn3_3 final : public Sweets {
  Z_COMPONENT(AdOn3_3)
};

}  // namespace zestoria
