#include "platform/Button.h"

namespace zestoria {

void Button::onPointerClick() { click(); }

void Button::click() {
  if (!interactable_) return;
  auto listeners = listeners_;  // a listener may change the list
  for (auto& l : listeners)
    if (l) l();
}

}  // namespace zestoria
