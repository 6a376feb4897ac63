/*
 * Adapts the shared jug filling to soup bowls by keeping the busy flag, timer and picture on the
 * bowl instead of on the pot. The picture is switched off when a bowl is accepted, the soup is
 * scaled up unseen, and the picture comes back once the bowl is full.
 */
#include "stations/SoupBreakFastJuicer.h"

#include "data/GameConstants.h"
#include "level/GameManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"
#include "stations/SoupGlass.h"

namespace zestoria {
namespace {

// Gives null for a jug glass that is not a SoupGlass; the const is cast away so that busyFor can
// share it.
SoupGlass* bowlOf(const JugGlass& item) { return dynamic_cast<SoupGlass*>(const_cast<JugGlass*>(&item)); }

// Switches only the picture, not the object, so the soup object stays as it is for the scale tween
// in rise.
void showSoup(JugGlass& bowl, bool shown) {
  if (GameObject* soup = bowl.gameObject()->child(0))
    if (Image* image = soup->getComponent<Image>()) image->setEnabled(shown);
}

}  // namespace

const JugStation::Row& SoupBreakFastJuicer::row() const {
  static const Row kRow{"SoupBreakFastJuicer", &SoundManager::pouringSound, 0, 0, &GameConstants::unlockSoupGlasses,
                        false};
  return kRow;
}

// Anything but a bowl is refused: its busy flag would have nowhere to live.
bool SoupBreakFastJuicer::busyFor(const JugGlass& item) const {
  const SoupGlass* bowl = bowlOf(item);
  return !bowl || bowl->isWorking;
}

void SoupBreakFastJuicer::setBusy(JugGlass& item, bool busy) {
  if (SoupGlass* bowl = bowlOf(item)) bowl->isWorking = busy;
}

void SoupBreakFastJuicer::onAccepted(JugGlass& bowl) { showSoup(bowl, false); }

GameObject* SoupBreakFastJuicer::timerFor(JugGlass& item) const {
  SoupGlass* bowl = bowlOf(item);
  return bowl ? bowl->timer.get() : nullptr;
}

void SoupBreakFastJuicer::rise(JugGlass& bowl, float seconds, std::function<void()> done) {
  GameObject* soup = bowl.gameObject()->child(0);
  // With no soup to scale, done runs at once so that the fill still ends.
  if (!soup) {
    done();
    return;
  }
  Tweens::scale(soup, Vec3::one(), seconds).onComplete(std::move(done));
}

void SoupBreakFastJuicer::onFull(JugGlass& bowl) { showSoup(bowl, true); }

void SoupBreakFastJuicer::reportFilled(JugGlass&) { gameManager->glassBreakfastsSoupFilled(); }

}  // namespace zestoria
