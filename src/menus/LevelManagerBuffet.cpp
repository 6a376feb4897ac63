// The map's buffet tables: the start-up step that points at the buffet button and gifts the first
// tickets, the buffet popup and the tickets popup.
#include <string>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/DialogTweens.h"
#include "menus/BuffetTables.h"
#include "menus/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Text.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

using Step = DialogTweens::Step;
// Each step is a target scale and its seconds: the buffet popup reaches 0.8 in 0.5 s, then settles
// at 0.75 in 0.3 s, so it rests below full size.
const Step kBuffetOpenFirst{Vec3::all(0.8f), 0.5f};
const Step kBuffetOpenSecond{Vec3::all(0.75f), 0.3f, Ease::OutBack};
const Step kBuffetClose{Vec3::all(0.7f), 0.2f};
const Step kTicketsOpenFirst{Vec3::all(0.9f), 0.5f};
const Step kTicketsOpenSecond{Vec3::all(0.9f), 0.3f, Ease::OutBack};
const Step kTicketsClose{Vec3::all(0.85f), 0.2f};

void setActive(const Ref<GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

void open(const Ref<GameObject>& popup, Step first, Step second) {
  if (!popup) return;
  DialogTweens::stop(popup.get());
  DialogTweens::open(popup.get(), first, second, nullptr);
}

// One scale step, then the popup and its backdrop layer are hidden.
void close(const Ref<GameObject>& popup, Step step) {
  if (!popup) return;
  // Stopped first so that an opening still under way does not drive the scale against the closing
  // step.
  DialogTweens::stop(popup.get());
  // The callback runs after this function has returned, so it holds its own Ref and tests it again
  // before use.
  Ref<GameObject> target = popup;
  Tweens::scale(popup.get(), step.scale, step.duration).onComplete([target] {
    if (!target) return;
    target->setActive(false);
    if (GameObject* layer = target->parent()) layer->setActive(false);
  });
}

}  // namespace

// Runs in three states: buffet closed (button hidden), open with no first table celebrated (button
// and arrow), and celebrated (button alone).
void LevelManager::buffetStartUp() {
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  const bool buffetOpen =
      Prefs::getInt(GameConstants::levelNumber + std::to_string(BuffetTables::kOpensAtLevel)) == 1;
  if (buffetOpen) {
    if (Prefs::hasKey(BuffetTables::kFirstTableCelebrated)) {
      setActive(PointingArrowBuffetButton, false);
    } else {
      setActive(PointingArrowBuffetButton, true);
      // The stored flag keeps the gift to one time, since this step can run again before the first
      // table is celebrated. Without an economy object neither tickets nor flag are written, so a
      // later start-up can still give them.
      if (!Prefs::hasKey(BuffetTables::kTicketsGifted) && economy) {
        economy->SET_GET_TOTAL_TICKETS_OF_GAME(BuffetTables::kGiftedTickets);
        Prefs::setInt(BuffetTables::kTicketsGifted, 1);
      }
    }
  }
  // Read after the gift, so the label already counts it; without an economy object it shows "x0".
  if (ticketsText) ticketsText->setText("x" + std::to_string(economy ? economy->SET_GET_TOTAL_TICKETS_OF_GAME() : 0));
  setActive(BuffetButton, buffetOpen);
}

void LevelManager::ShowBuffetPopup() {
  // Nothing is stored here, so the arrow returns at the next start-up until the first table is
  // celebrated.
  setActive(PointingArrowBuffetButton, false);
  open(BuffetPopup, kBuffetOpenFirst, kBuffetOpenSecond);
}

void LevelManager::ShowBuffetPopupCross() { close(BuffetPopup, kBuffetClose); }

void LevelManager::ShowRewardedTicketsPopup() {
  if (SoundManager* s = SoundManager::instance.get()) s->popUpSound(1);
  open(TicketsPopup, kTicketsOpenFirst, kTicketsOpenSecond);
}

void LevelManager::ShowRewardedTicketsPopupCross() { close(TicketsPopup, kTicketsClose); }

}  // namespace zestoria
