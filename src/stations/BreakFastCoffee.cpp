/*
 * Pours breakfast coffee by raising the fill amount of a separate cup picture, then hides that
 * picture and grows the served cup to its size. The overrides plug into the JugStation cycle: the
 * row gives its constants, while the rise and the settle step each hand their callback to a tween,
 * so the cycle goes on when that tween completes.
 */
#include "stations/BreakFastCoffee.h"

#include "data/GameConstants.h"
#include "level/GameManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"
#include "stations/JugGlass.h"

namespace zestoria {
namespace {
constexpr Vec3 kCupSize{0.72f, 0.72f, 1};
constexpr float kCupGrowSeconds = 0.75f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kMoveBackSeconds = 0.3f;
}  // namespace

const JugStation::Row& BreakFastCoffee::row() const {
  static const Row kRow{"BreakFastCoffee", &SoundManager::TeapouringSound, 0.3f, 0.3f,
                        &GameConstants::unlockCoffeeBreakFastGlasses, false};
  return kRow;
}

void BreakFastCoffee::rise(JugGlass&, float seconds, std::function<void()> done) {
  GameObject* content = AnimatedCup ? AnimatedCup->child(0) : nullptr;
  Image* coffee = content ? content->getComponent<Image>() : nullptr;
  if (!coffee) {
    // No cup picture to pour into: nothing is filled, and the jug takes the next request.
    Log::error(str("BreakFastCoffee: '", gameObject()->name(), "' has no cup picture with a fill image; no coffee."));
    if (GameObject* image = poringImages.get()) image->setActive(false);
    // The callback is dropped on this path and no tween will run it, so the busy flag is cleared
    // here.
    isWorking = false;
    return;
  }
  Tweens::fill(coffee, 1, seconds).onComplete(std::move(done));
}

void BreakFastCoffee::onFull(JugGlass& cup) {
  if (GameObject* picture = AnimatedCup.get()) {
    picture->setActive(false);
    // Emptied once hidden, because the next rise tweens towards 1 and would show no movement from
    // a picture already at 1.
    if (GameObject* content = picture->child(0))
      if (Image* coffee = content->getComponent<Image>()) coffee->setFillAmount(0);
  }
  Tweens::scale(cup.gameObject(), kCupSize, kCupGrowSeconds);  // nothing waits for it
}

void BreakFastCoffee::settle(GameObject* jug, std::function<void()> done) {
  Tweens::scale(jug, Vec3::one(), kSettleSeconds).onComplete(std::move(done));
}

void BreakFastCoffee::reportFilled(JugGlass&) { gameManager->glassBreakfastsCoffeeFilled(); }

void BreakFastCoffee::placeJugOnOriginalPlace() {
  JugStation::placeJugOnOriginalPlace();
  GameObject* jug = originalJuicer.get();
  if (!jug) return;
  // Entry 1 exists only with two or more positions, hence the size test before the index; an unset
  // entry also ends in the log.
  if (positions.size() > 1 && positions[1])
    Tweens::move(jug, positions[1]->transform().position(), kMoveBackSeconds);
  else
    Log::error(str("BreakFastCoffee: '", gameObject()->name(), "' has no place to move back to (positions entry 1)."));
}

}  // namespace zestoria
