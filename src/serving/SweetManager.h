#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameManager;
class GameObject;
class Sweets;

// The sweet add-on sources of a scene: it passes their portions to the plates' routing through the
// level controller and fans the level's calls out to every source, in list order.
class SweetManager final : public Component {
  Z_COMPONENT(SweetManager)

 public:
  Ref<GameManager> gameManager;
  std::vector<Ref<Sweets>> sweets;  // every source of the scene; the order of every fan-out

  // A portion on its way to the plates.
  void clickOnSweet(GameObject* sweet);
  // Level start (right after the sauces): each source shows or hides itself and takes its pictures
  // and price.
  void upgradItems();
  void disableTouch();
  void enableTouch();

  int upgradItemsCalls = 0;  // calls received, which the level set-up tests count

 private:
  template <typename F>
  void forEachSource(F&& f);
};

}  // namespace zestoria
