#pragma once
#include "platform/Ref.h"
#include "stations/IndianDishMaker.h"

namespace zestoria {

class GolGappyHolder;
class GolGappyMaker;

// A plate of gol gappa from its maker, "D1_1". Its tap never hides the hint.
class GolGappy final : public IndianDish {
  Z_COMPONENT(GolGappy)

 public:
  GolGappy();

  Ref<GolGappyHolder> golGappyHolder;  // empty on the template; set when a holder takes it
  Ref<GolGappyMaker> golGappyMaker;

  void serveGolGappyAuto() { serveAuto(); }

 protected:
  IndianDishHolder* holder() const override;
};

}  // namespace zestoria
