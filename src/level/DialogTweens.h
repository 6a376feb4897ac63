#pragma once
#include <functional>

#include "platform/Ease.h"
#include "platform/Math.h"

namespace zestoria {

class GameObject;

// The scale chains that open and close the in-level dialogs: one scale tween, then a second from
// where the first ended, then a callback. Each caller keeps its own scales and durations.
//
// Both steps target the dialog object itself, so stop() reaches whichever step is running; a stopped
// chain never starts its second step and never calls back.
class DialogTweens final {
 public:
  DialogTweens() = delete;

  struct Step {
    Vec3 scale;
    float duration;
    Ease ease = kDefaultEase;
  };

  // Runs first, then second, on the dialog's scale; done (may be empty) after the second completes.
  static void chain(GameObject* dialog, Step first, Step second, std::function<void()> done);
  // Shows the dialog's parent layer and the dialog, then runs the chain.
  static void open(GameObject* dialog, Step first, Step second, std::function<void()> done);
  // Kills every tween of the dialog without completing it: no later step, no callback.
  static void stop(GameObject* dialog);
};

}  // namespace zestoria
