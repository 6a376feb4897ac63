#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "cooking/TappingItems.h"
#include "platform/Ref.h"

namespace zestoria {

class Animator;
class GameManager;
class GameObject;

// The fryer: a tap starts one frying batch while its timer ring fills over the stored fryer time; at
// the batch's end `firesToMake` copies of the fries-packet template appear under the fryer, at the
// template's position. Packets are not counted: each batch adds more. A tap while frying does nothing.
class Fryer final : public TappingItems {
  Z_COMPONENT(Fryer)

 public:
  Ref<GameManager> gameManager;  // scene value; nothing reads it
  Ref<GameObject> fires;         // the fries-packet template (it carries a Fries)
  Ref<GameObject> friesClone;    // the last packet made
  Ref<GameObject> whiteSmoke;    // shown while frying
  Ref<GameObject> friesInFryer;  // scene value; nothing reads it
  Ref<GameObject> timer;         // its first child is the ring, an image whose fill shows the progress
  Ref<Animator> animationOfSoup; // enabled only while frying
  bool isFree = false;           // scene value; a tap starts the fryer only while it is set
  bool isWorking = false;        // a batch is frying
  int32_t firesToMake = 0;       // packets per batch
  std::vector<std::string> upgradeImage;  // the fryer's own sprite per packet tier

  void OnPointerClick() override;
  void startFryer();
  // The tier refresh of the fryer and of the packet template; the highest bought tier wins.
  void upgradeItem();

 private:
  void batchDone();
};

}  // namespace zestoria
