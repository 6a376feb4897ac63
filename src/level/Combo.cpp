#include "level/Combo.h"

#include <array>
#include <string>

#include "data/ItemsEconomy.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Services.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

// The pop-up of each combo step that shows one, on the served customer's figure.
struct PopupRow {
  int counter;
  const char* childName;
  Ref<GameObject> Combo::*remembered;
  float riseTime;
  float riseDelay;
  int soundIndex;
};
constexpr float kPopupRise = 16.0f;
const std::array<PopupRow, 3> kPopups{{
    {3, "ComboPoint1", &Combo::obj1, 3.0f, 0.0f, 0},
    {4, "ComboPoint2", &Combo::obj2, 3.0f, 0.5f, 1},
    {5, "ComboPoint3", &Combo::obj3, 1.5f, 0.5f, 2},
}};
constexpr float kWindowPerStep = 2.0f;

}  // namespace

void Combo::start() { timeToIncrease = comboTimer; }

void Combo::doComboOn(int coins, GameObject* parentPoint) {
  // The running countdown must not end the combo this step continues.
  if (animateCircle) Tweens::kill(animateCircle.get(), false);

  if (comboCounter >= 0 && static_cast<size_t>(comboCounter) < comboCounterImages.size()) {
    if (Image* marker = comboCounterImages[static_cast<size_t>(comboCounter)].get()) marker->setEnabled(true);
    ++comboCounter;
    timeToIncrease += kWindowPerStep;
  }

  const int multiplier = comboCounter > 0 ? Services::random().intInRange(0, comboCounter) : 0;
  const int32_t bonus = clampToInt32(static_cast<int64_t>(coins) * multiplier);
  comboCoins = saturatingAdd(comboCoins, bonus);

  if (Image* circle = animateCircle.get()) {
    circle->setFillAmount(1.0f);
    Ref<Combo> self(this);
    Tweens::fill(circle, 0.0f, timeToIncrease).onComplete([self] {
      if (self.alive()) self->endCombo();
    });
  }

  if (ItemsEconomy* economy = ItemsEconomy::instance.get())
    economy->SET_GET_TOTAL_COINS_OF_GAME(bonus);
  else
    Log::error("Combo: no economy object; the combo bonus is not paid into the wallet.");

  if (parentPoint) {
    // A pop-up needs its hide routine, which cannot run while the interface is hidden (the pause
    // opening, the level end): then the step counts without one.
    if (isActiveAndEnabled()) showPopup(parentPoint, comboCounter);
    // The served customer is drawn in front of the others.
    parentPoint->setAsLastSibling();
  }
}

void Combo::endCombo() {
  comboCounter = 0;
  timeToIncrease = comboTimer;
  for (const Ref<Image>& marker : comboCounterImages)
    if (marker) marker->setEnabled(false);
}

void Combo::showPopup(GameObject* parentPoint, int counter) {
  for (const PopupRow& row : kPopups) {
    if (row.counter != counter) continue;
    if (counter == 5 && isCombo5Working) return;
    // The pause may have destroyed this customer's pop-up: the step still counts, it just shows none.
    GameObject* popup = parentPoint->findChild(row.childName);
    if (!popup) return;
    if (counter == 5) isCombo5Working = true;
    this->*row.remembered = popup;
    if (Image* image = popup->getComponent<Image>()) image->setEnabled(true);
    Tweens::moveBy(popup, Vec3{0, kPopupRise, 0}, row.riseTime).delay(row.riseDelay);
    if (end) Tweens::move(popup, end->transform().position(), 0.1f);
    startRoutine(hidePopup(Ref<GameObject>(popup)));
    if (SoundManager* sound = SoundManager::instance.get()) sound->playComboSounds(1.0f, row.soundIndex);
    return;
  }
}

Routine Combo::hidePopup(Ref<GameObject> popup) {
  co_await seconds(1.0);
  if (!popup.alive()) {
    co_await seconds(0.01);
    co_return;
  }
  if (popup->name() == "ComboPoint3") {
    isCombo5Working = false;
  } else {
    co_await seconds(0.25);
    if (!popup.alive()) co_return;
  }
  Tweens::moveBy(popup.get(), Vec3{0, -kPopupRise, 0}, 0.0f);
  if (Image* image = popup->getComponent<Image>()) {
    image->setColor(Color::white());
    image->setEnabled(false);
  }
  co_await seconds(0.01);
}

void Combo::DeactivateAllImages() {
  // The pop-ups are the customer figures' own children, which later steps look up by name: they are
  // hidden, never destroyed. The pause hides the interface this combo sits in, which stops the hide
  // routines, so the fifth-step guard they would clear is cleared here.
  for (Ref<GameObject>* popup : {&obj1, &obj2, &obj3}) {
    if (!popup->alive()) continue;
    Tweens::killObject(popup->get(), false);
    if (Image* image = (*popup)->getComponent<Image>()) {
      image->setColor(Color::white());
      image->setEnabled(false);
    }
  }
  isCombo5Working = false;
}

}  // namespace zestoria
