/*
 * Runs two scale tweens on a dialog in sequence and then calls back, optionally showing the dialog
 * first. The second tween is created only when the first completes, so killing the running one
 * ends the chain.
 */
#include "level/DialogTweens.h"

#include <utility>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Tween.h"

namespace zestoria {

void DialogTweens::chain(GameObject* dialog, Step first, Step second, std::function<void()> done) {
  if (!dialog) {
    Log::error("DialogTweens: no dialog to animate.");
    return;
  }
  // The completion handler runs later, when the dialog may be gone; this reference lets it check
  // before touching it.
  Ref<GameObject> target(dialog);
  Tweens::scale(dialog, first.scale, first.duration)
      .ease(first.ease)
      .onComplete([target, second, done = std::move(done)]() mutable {
        if (!target.alive()) return;
        Tweens::scale(target.get(), second.scale, second.duration).ease(second.ease).onComplete(std::move(done));
      });
}

// Tests for null itself because it uses the dialog before chain can check it.
void DialogTweens::open(GameObject* dialog, Step first, Step second, std::function<void()> done) {
  if (!dialog) {
    Log::error("DialogTweens: no dialog to open.");
    return;
  }
  if (GameObject* layer = dialog->parent()) layer->setActive(true);
  dialog->setActive(true);
  chain(dialog, first, second, std::move(done));
}

void DialogTweens::stop(GameObject* dialog) {
  if (dialog) Tweens::kill(dialog, false);
}

}  // namespace zestoria
