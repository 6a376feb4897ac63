#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class Animator;
class UpgradeItemsManager;

// The exclamation mark on the map's upgrade button: it moves while some card of the loaded level's
// table is worth buying, and hides itself otherwise.
class ExclaimationAnimationHandler final : public Component {
  Z_COMPONENT(ExclaimationAnimationHandler)

 public:
  Ref<UpgradeItemsManager> upgradeItemManager;
  Ref<Animator> animationOfUpgradeButton;

  void awake() override { shouldUpgradeButtonAnimate(); }
  void shouldUpgradeButtonAnimate();
};

}  // namespace zestoria
