/*
 * Opens and closes a page with two-step scale tweens. Both buttons first stop the tween still on
 * the page, so a quick open and close do not pull its scale two ways.
 */
#include "menus/ComingUpThings.h"

#include "level/DialogTweens.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {
using Step = DialogTweens::Step;
constexpr Step kOpenGrow{Vec3::all(1.1f), 0.2f};
constexpr Step kOpenSettle{Vec3::all(1.0f), 0.2f};
constexpr Step kCloseGrow{Vec3::all(1.1f), 0.2f};
constexpr Step kCloseShrink{Vec3::all(0.3f), 0.2f};
}  // namespace

void ComingUpThings::tapOnOpenPage() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->buttonSound(1);
  if (!pageToOpen) {
    Log::error("ComingUpThings: no page to open.");
    return;
  }
  DialogTweens::stop(pageToOpen.get());
  if (animatorToOFF) animatorToOFF->setEnabled(false);
  DialogTweens::open(pageToOpen.get(), kOpenGrow, kOpenSettle, nullptr);
}

void ComingUpThings::clickOnCrossButtonOfPage() {
  if (SoundManager* sound = SoundManager::instance.get()) {
    sound->popUpSound(1);
    sound->buttonSound(1);
  }
  if (!pageToOpen) return;
  DialogTweens::stop(pageToOpen.get());
  // The callback keeps its own reference, so it needs neither this component nor an unchanged
  // pageToOpen when the tween ends.
  Ref<GameObject> page = pageToOpen;
  DialogTweens::chain(pageToOpen.get(), kCloseGrow, kCloseShrink, [page] {
    if (!page) return;
    // The page's parent is switched off with it, after the shrinking has been seen.
    if (GameObject* layer = page->parent()) layer->setActive(false);
    page->setActive(false);
  });
}

}  // namespace zestoria
