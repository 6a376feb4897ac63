// The map's five restaurants: the world buttons, the scroll to a world and its popup, and the walk
// that starts a world's next level.
#include <array>
#include <string>

#include "data/GameConstants.h"
#include "level/DialogTweens.h"
#include "menus/Level.h"
#include "menus/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"

namespace zestoria {
namespace {

// Both first and last are included, so 21 to 40 is 20 levels. The shortcut is called on the chosen
// level's button, and endPoint is the scroll position that ends the scroll once it is passed.
struct World {
  int first, last;
  int32_t starsNeeded;  // 0: the popup asks for none
  bool (Level::*shortcut)();
  float endPoint;
};

constexpr int kWorlds = 5;
// World 5 lies past this limit: scrollToWorld only stores its index, and ShowUnlockResturentPopup
// sets no star labels for it.
constexpr int kLastScrollingWorld = 4;
// Ordered by world number, so world 3 is element 2. The level ranges follow on without a gap: at n
// = 40 the play walk tests the flag of level 41, which belongs to the next world.
const std::array<World, kWorlds> kWorldTable{{
    {1, 20, 0, &Level::PlayLevelbetween1to10, 0.0f},
    {21, 40, 22, &Level::PlayByDefaultLevel11to40, 0.1f},
    {41, 60, 60, &Level::PlayByDefaultLevel41to80, 0.3f},
    {61, 100, 100, &Level::PlayByDefaultLevel81to120, 0.67f},
    {101, 145, 0, &Level::PlayByDefaultLevel100to145, 0.0f},
}};

constexpr double kPickDelaySeconds = 0.25;
constexpr float kScrollStep = 0.01f;
constexpr float kScrollWaitSeconds = 0.001f;
constexpr float kPopupAfterScrollSeconds = 0.15f;
constexpr int kMaxSubLevel = 3;

const DialogTweens::Step kButtonsOpenFirst{Vec3::all(0.85f), 1.0f};
const DialogTweens::Step kButtonsOpenSecond{Vec3::all(0.85f), 0.3f, Ease::OutBack};
const DialogTweens::Step kButtonsClose{Vec3::all(0.85f), 0.0f};
const DialogTweens::Step kWorldOpenFirst{Vec3::all(0.9f), 0.5f};
const DialogTweens::Step kWorldOpenSecond{Vec3::all(0.85f), 1.5f, Ease::OutBack};
const DialogTweens::Step kWorldClose{Vec3::all(0.8f), 0.0f};

// Worlds count from 1, and an index outside the table gives null. Callers that use the result
// unchecked must limit the index first, as scrollToWorld does with 1 to 4.
const World* worldOf(int index) {
  if (index < 1 || index > kWorlds) return nullptr;
  return &kWorldTable[static_cast<size_t>(index - 1)];
}

bool isOpenLevel(int n) { return Prefs::getInt(GameConstants::levelNumber + std::to_string(n)) == 1; }

void setLabel(const Ref<Text>& label, const std::string& text) {
  if (label) label->setText(text);
}

// Runs the closing chain, then hides the dialog and its backdrop layer.
void closeAfter(GameObject* dialog, DialogTweens::Step step) {
  if (!dialog) return;
  // The callback runs after the chain, when the dialog may be gone, so it keeps a Ref and tests it
  // again rather than holding the raw pointer.
  Ref<GameObject> target(dialog);
  DialogTweens::chain(dialog, step, step, [target] {
    GameObject* d = target.get();
    if (!d) return;
    d->setActive(false);
    if (GameObject* layer = d->parent()) layer->setActive(false);
  });
}

// Undoes closeAfter, which switches off both objects: a dialog made active under an inactive
// parent would stay hidden.
void showWithParent(GameObject* dialog) {
  if (!dialog) return;
  if (GameObject* layer = dialog->parent()) layer->setActive(true);
  dialog->setActive(true);
}

}  // namespace

void LevelManager::ShowMapScrollbuttonsPopup() {
  if (MapScrollButtonsPopup)
    DialogTweens::open(MapScrollButtonsPopup.get(), kButtonsOpenFirst, kButtonsOpenSecond, nullptr);
}

void LevelManager::ShowMapScrollbuttonsPopupCross() { closeAfter(MapScrollButtonsPopup.get(), kButtonsClose); }

void LevelManager::ShowScrollPointFoodFactory(int i) {
  startRoutine(scrollToWorld(i));
  ShowMapScrollbuttonsPopupCross();
}

Routine LevelManager::scrollToWorld(int i) {
  co_await seconds(kPickDelaySeconds);
  if (i >= 1 && i <= kLastScrollingWorld) {
    endPointScroll = worldOf(i)->endPoint;
    scrollRoutine_ = startRoutine(scrollAnimation(kScrollWaitSeconds));
  }
  // Set in the same pass that starts the scroll. The popup, which reads this index, comes only
  // after the scroll's waits, so it finds the new world.
  levelSelectedIndex = i;
}

// Scrolls to whatever endPointScroll holds at the time; it picks no world and leaves
// levelSelectedIndex alone.
void LevelManager::MoveScrollView() { scrollRoutine_ = startRoutine(scrollAnimation(kScrollWaitSeconds)); }

// Starts at 0 and adds 0.01 after each pass until the value exceeds endPointScroll. For world 2
// (0.1) the tenth float sum is just below 0.1, so the eleventh step, about 0.11, ends it; for
// world 1 (0.0) the first step does. The end point is a shared member read on each pass, so a new
// pick also moves the target of a scroll still running.
Routine LevelManager::scrollAnimation(float waitSeconds) {
  if (ScrollRect* bar = currentScrollBar()) bar->setVerticalNormalizedPosition(0);
  float value = 0;  // single precision on purpose: the last value is the first float sum past the end
  while (true) {
    value += kScrollStep;
    co_await seconds(waitSeconds);
    if (ScrollRect* bar = currentScrollBar()) bar->setVerticalNormalizedPosition(value);
    if (value > endPointScroll) {
      // A later pick owns the handle: its routine stops, and this one ends.
      invoke("ShowUnlockResturentPopup", kPopupAfterScrollSeconds);
      const RoutineHandle latest = scrollRoutine_;
      stopRoutine(latest);
      co_return;
    }
  }
}

void LevelManager::ShowUnlockResturentPopup() {
  // Image positions count from 0 and worlds from 1: world 3 shows only image 2.
  for (size_t i = 0; i < levelsImages.size(); ++i)
    if (levelsImages[i]) levelsImages[i]->setActive(static_cast<int>(i) == levelSelectedIndex - 1);
  const int32_t stars = Prefs::getInt(GameConstants::starValue);
  if (levelSelectedIndex == 1) {
    setLabel(starsText, "0");
    setLabel(starsInText, "0");
    ClickOnPlayLevelScrollableCallback();
  } else if (levelSelectedIndex >= 2 && levelSelectedIndex <= kLastScrollingWorld) {
    const int32_t needed = worldOf(levelSelectedIndex)->starsNeeded;
    const std::string neededText = std::to_string(needed);
    // Having exactly the needed stars is enough. For world 2, 22 stars start the level, while 15
    // show "15/22" and open the popup.
    if (stars >= needed) {
      setLabel(starsText, neededText);
      ClickOnPlayLevelScrollableCallback();
    } else {
      setLabel(starsText, std::to_string(stars) + "/" + neededText);
      setLabel(starsInText, neededText);
      showWithParent(UnlockedLevelPopup.get());
    }
  }
  if (UnlockedLevelPopup) DialogTweens::chain(UnlockedLevelPopup.get(), kWorldOpenFirst, kWorldOpenSecond, nullptr);
}

void LevelManager::ShowUnlockResturentPopupMachineUnderConstruction(int index) {
  levelSelectedIndex = index;
  ShowUnlockResturentPopup();
}

void LevelManager::UnlockedLevelPopupCrossClicked() { closeAfter(UnlockedLevelPopup.get(), kWorldClose); }

// Looks for the first level in the world whose successor is still closed and presses that button.
// If 21 to 24 are open and 25 is not, the walk stops at n = 24, which is level[23]. If the whole
// world is closed, its first level is chosen.
void LevelManager::ClickOnPlayLevelScrollableCallback() {
  const World* world = worldOf(levelSelectedIndex);
  if (!world) return;
  const bool lastOpen = isOpenLevel(world->last);
  // Read once under the manager's own levelNumber, not the loop's n, so it stays the same
  // throughout the walk.
  const int32_t storedSubLevel =
      Prefs::getInt(GameConstants::levelNumberSubLevels + std::to_string(levelNumber),
                    GameConstants::levelNumberSubLevelsDefault);
  for (int n = world->first; n <= world->last; ++n) {
    // Ends the walk rather than skipping, because each later n would lie past the end of the list
    // too.
    if (static_cast<size_t>(n) > level.size()) return;
    Level* button = level[static_cast<size_t>(n - 1)].get();
    if (!button) continue;
    if (!isOpenLevel(n + 1)) {
      (button->*world->shortcut)();
      return;
    }
    if (lastOpen && storedSubLevel <= kMaxSubLevel) (button->*world->shortcut)();
  }
}

}  // namespace zestoria
