#pragma once
#include <string>

#include "platform/Component.h"

namespace zestoria {

// An animation controller that can be switched on and off; while on, the front end moves the object
// in its named motion (for instance "bob" or "pulse").
class Animator final : public Component {
  Z_COMPONENT(Animator)
 public:
  std::string motion = "bob";
  float elapsed() const { return elapsed_; }
  void update() override;

 private:
  float elapsed_ = 0;
};

}  // namespace zestoria
