/*
 * Cooks one waffle on one iron by filling in the steps of the shared jug station. The stored time
 * sets the length of the cook, a colour tween on the hidden waffle marks its end, and onSettled
 * then shows the open iron with the cooked waffle. The iron is closed from outside, when a cook
 * tap in Wafle calls showClosed.
 */
#include "stations/WafleJuicer.h"

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/GameManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"
#include "stations/JugGlass.h"

namespace zestoria {
namespace {
// The open iron and the cooked waffle are the third entries whatever the tier.
constexpr size_t kCookedEntry = 2;
constexpr float kRestAfterTimer = 1.0f;
}  // namespace

const JugStation::Row& WafleJuicer::row() const {
  static const Row kRow{"WafleJuicer", &SoundManager::wafleMachineSound, 0.1f, 0.3f, &GameConstants::unlockWafleGlasses,
                        false};
  return kRow;
}

float WafleJuicer::fillSeconds() const {
  if (!ItemsEconomy::instance) {
    Log::error("WafleJuicer: no economy object; the cook takes 0 s.");
    return 0;
  }
  return storedSeconds(ItemsEconomy::instance->TIMER_OF_WAFLE(), "waffle time");
}

// The waffle is hidden while it cooks: the colour tween only measures the time, 1 s past the timer.
void WafleJuicer::rise(JugGlass& waffle, float seconds, std::function<void()> done) {
  GameObject* shown = waffle.gameObject()->child(0);
  Image* image = shown ? shown->getComponent<Image>() : nullptr;
  // Calling done here ends the cook even though there is no picture to run a tween on.
  if (!image) {
    Log::error(str("WafleJuicer: '", waffle.gameObject()->name(), "' has no waffle picture; it is ready at once."));
    done();
    return;
  }
  // For 4 s the tween lasts 5 s; for 0 s, as when the economy object is absent, it still lasts 1
  // s.
  Tweens::color(image, Color::white(), seconds + kRestAfterTimer).onComplete(std::move(done));
}

// Entry 2 exists only in a list of at least three pictures; with a shorter list the old picture
// stays, but the waffle is shown all the same.
void WafleJuicer::onSettled(JugGlass& waffle) {
  if (upgradeImage.size() > kCookedEntry) showIron(upgradeImage[kCookedEntry]);
  if (GameObject* shown = waffle.gameObject()->child(0)) {
    if (Image* image = shown->getComponent<Image>(); image && waffle.fillImages.size() > kCookedEntry)
      image->setSprite(waffle.fillImages[kCookedEntry]);
    // Undoes the hiding done by Wafle::onPointerClick. The picture is set first, so the raw waffle
    // does not show in between.
    shown->setActive(true);
  }
}

void WafleJuicer::reportFilled(JugGlass& waffle) { gameManager->wafleFilled(waffle.gameObject()); }

void WafleJuicer::showClosed() { showIron(CloseWafleImage); }

// A missing link anywhere from originalJuicer to its parent to the image is logged, and the
// picture stays as it was.
void WafleJuicer::showIron(const std::string& sprite) {
  GameObject* drawn = originalJuicer.get();
  GameObject* iron = drawn ? drawn->parent() : nullptr;
  if (Image* picture = iron ? iron->getComponent<Image>() : nullptr)
    picture->setSprite(sprite);
  else
    Log::error(str("WafleJuicer: '", gameObject()->name(), "' has no iron picture to open or close."));
}

}  // namespace zestoria
