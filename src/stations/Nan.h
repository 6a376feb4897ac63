#pragma once
#include "platform/Ref.h"
#include "stations/IndianDishMaker.h"

namespace zestoria {

class NanHolder;
class Tandoor;

// A naan from the tandoor, "D1_2".
class Nan final : public IndianDish {
  Z_COMPONENT(Nan)

 public:
  Nan();

  Ref<NanHolder> nanHolder;  // empty on the template; set when a holder takes it
  Ref<Tandoor> tandoor;

  void serveNanAuto() { serveAuto(); }
  void autoServePowerUpisActive() override { OrderServingScript::autoServePowerUpisActive(); }

 protected:
  IndianDishHolder* holder() const override;
};

}  // namespace zestoria
