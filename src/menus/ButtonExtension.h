#pragma once
#include <functional>
#include <type_traits>

#include "platform/Button.h"
#include "platform/Log.h"

namespace zestoria {

// Adds click handlers to buttons: one that takes nothing, or one that is given a value fixed when
// the handler is added (a scene name for a download's button).
class ButtonExtension final {
 public:
  static void AddEventListener(Button* button, std::function<void()> action) {
    if (!button || !action) {
      Log::error("ButtonExtension: no button or no action; no handler added.");
      return;
    }
    button->addListener(std::move(action));
  }

  // param is copied now: later changes to the caller's variable do not reach the handler.
  template <typename T>
  static void AddEventListener(Button* button, T param, std::type_identity_t<std::function<void(T)>> action) {
    if (!button || !action) {
      Log::error("ButtonExtension: no button or no action; no handler added.");
      return;
    }
    button->addListener([param = std::move(param), action = std::move(action)] { action(param); });
  }
};

}  // namespace zestoria
