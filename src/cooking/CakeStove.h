#pragma once
#include "cooking/FirstFamilyStove.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;

// The cake oven. A member of the first stove family (see FirstFamilyStove). Its door closes as a cake
// starts baking and opens when it is done; nothing else touches it.
class CakeStove final : public FirstFamilyStove {
  Z_COMPONENT(CakeStove)

 public:
  CakeStove() : FirstFamilyStove(Member::Cake) {}

  Ref<GameObject> OvenOpen, OvenClose;  // the open and the closed door

 protected:
  void onTimerShown() override { showDoor(false); }
  void onCookDone() override { showDoor(true); }

 private:
  void showDoor(bool open) {
    if (OvenOpen) OvenOpen->setActive(open);
    if (OvenClose) OvenClose->setActive(!open);
  }
};

}  // namespace zestoria
