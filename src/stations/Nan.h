#pragma once
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "serving/OrderServingScript.h"

namespace zestoria {

class GameManager;
class NanHolder;
class Tandoor;

// A naan from the tandoor. Parked on a holder it is served by a tap, or by itself in auto-serve mode;
// once served it frees its holder (the tandoor waits for its next tap). A naan already sent to a
// customer ignores both, so it is never paid twice.
class Nan final : public OrderServingScript {
  Z_COMPONENT(Nan)

 public:
  Ref<GameManager> gameManager;
  Ref<NanHolder> nanHolder;  // empty on the template; set when a holder takes it
  Ref<Tandoor> tandoor;
  std::vector<std::string> upgradedImage;  // the naan's picture for tier 1, 2, 3
  int32_t priceOfItem = 0;
  int32_t unlockNumber = 0;

  void onPointerClick() override;
  void serveNanAuto();
  void upgradeItem();
  void onServingAction() override;
  void autoServePowerUpisActive() override { OrderServingScript::autoServePowerUpisActive(); }
  void deleteObject();

 private:
  void serve();
};

}  // namespace zestoria
