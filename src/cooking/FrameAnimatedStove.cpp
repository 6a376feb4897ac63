/*
 * Steps the picture of the item on the stove through sprite lists while the cook routine runs
 * beside it. A load starts the frame routine, which picks its list at each step from hasDoneCook
 * and hands over to the floating loop if its frames run out before the item is cooked. A burn
 * stops that loop and starts another frame routine; freeing the stove stops the loop and clears
 * isBurnt. The routines share itemOnStove, hasDoneCook and isBurnt and read them again after each
 * wait.
 */
#include "cooking/FrameAnimatedStove.h"

#include <array>

#include "cooking/CookingItem.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"

namespace zestoria {
namespace {

using Member = SecondFamilyStove::Member;

struct FrameRow {
  Member member;
  float pace;          // seconds of each run
  bool debugLines;     // "Hello" and "Burnt Flag is not checked"
  bool fixedLooks;     // the shawarma bread: cook-to-burn frame 0 while it runs, frame 9 once burnt
};

constexpr std::array<FrameRow, 4> kFrameRows = {{
    {Member::Poori, 2.0f, false, false},
    {Member::Jalaibi, 0.5f, true, false},
    {Member::Shawarma, 0.5f, true, true},
    {Member::ShawarmaMachine, 0.5f, true, false},
}};

// Routines hold the returned reference across their waits, which works because the table has
// static lifetime. A member without a row gets the first one, so the poori row must stay first.
const FrameRow& frameRowOf(Member member) {
  for (const FrameRow& row : kFrameRows)
    if (row.member == member) return row;
  Log::error("FrameAnimatedStove: a stove without frame row; it runs as the poori stove.");
  return kFrameRows[0];
}

constexpr float kFloatingFrameSeconds = 0.1f;
constexpr size_t kRunningLook = 0;
constexpr size_t kBurntLook = 9;

}  // namespace

void FrameAnimatedStove::startLook(GameObject*) {
  startFrameRoutine();
  startCookRoutine();
}

void FrameAnimatedStove::startFrameRoutine() {
  stopRoutine(animationCoroutine);
  animationCoroutine = startRoutine(frameRoutine());
}

Routine FrameAnimatedStove::frameRoutine() {
  const FrameRow& row = frameRowOf(member());
  size_t counter = 0;
  bool secondRun = false;
  const size_t firstFrames = hasDoneCook ? cookToBurnAnimation.size() : rawToCookAnimation.size();
  // The step is fixed here for the whole routine: 8 raw frames at a pace of 2.0 s give 0.25 s, and
  // the later lists keep that step. An empty list takes the whole pace as one step, which avoids
  // dividing by zero.
  const float frameTime = firstFrames == 0 ? row.pace : row.pace / static_cast<float>(firstFrames);
  for (;;) {
    if (hasDoneCook) {
      // The counter is not reset when cooking ends midway: at 6 with 10 burn frames, frames 6 to 9
      // are left.
      if (counter >= cookToBurnAnimation.size()) break;
      if (row.debugLines) Log::info("Hello");
      putFrame(cookToBurnAnimation, counter, "cookToBurnAnimation");
    } else {
      if (counter >= rawToCookAnimation.size()) {
        if (secondRun && counter >= justCookAnimation.size()) break;
        counter = 0;
        secondRun = true;
      }
      if (itemOnStove)
        putFrame(secondRun ? justCookAnimation : rawToCookAnimation, counter,
                 secondRun ? "justCookAnimation" : "rawToCookAnimation");
    }
    ++counter;
    // Comes after the frame put above, so the fixed look is what stays on the item during the
    // wait.
    if (row.fixedLooks && itemOnStove) putFrame(cookToBurnAnimation, kRunningLook, "cookToBurnAnimation");
    co_await seconds(frameTime);
  }
  if (row.fixedLooks && isBurnt && itemOnStove) putFrame(cookToBurnAnimation, kBurntLook, "cookToBurnAnimation");
  if (!hasDoneCook) {
    stopRoutine(justCookAnimationCoroutine);
    justCookAnimationCoroutine = startRoutine(startJustCookAnimation());
  }
}

Routine FrameAnimatedStove::startJustCookAnimation() {
  const FrameRow& row = frameRowOf(member());
  size_t counter = 0;
  for (;;) {
    if (counter >= justCookAnimation.size()) counter = 0;
    // Tested after each wait, so the loop ends by itself within one step once the item is gone.
    if (!itemOnStove) co_return;
    if (isBurnt) {
      if (row.debugLines) Log::info("Burnt Flag is not checked");
      putFrame(cookToBurnAnimation, counter, "cookToBurnAnimation");
    } else {
      putFrame(floatingAnimation, counter, "floatingAnimation");
    }
    ++counter;
    if (row.fixedLooks && isBurnt) putFrame(cookToBurnAnimation, kBurntLook, "cookToBurnAnimation");
    co_await seconds(kFloatingFrameSeconds);
  }
}

void FrameAnimatedStove::itemBurnt(GameObject* item) {
  stopRoutine(justCookAnimationCoroutine);
  // A frame routine still running goes on beside the new one.
  animationCoroutine = startRoutine(frameRoutine());
  showSmoke(1);
  isBurnt = true;
  const CookingItem* food = markBurnt(item);
  putBurntSprite(item, food);  // until the burn run's next frame
}

void FrameAnimatedStove::onUnlocked() {
  if (byDefaultSmoke) byDefaultSmoke->setActive(true);
}

void FrameAnimatedStove::disableSmoke() {
  isBurnt = false;
  stopRoutine(justCookAnimationCoroutine);
  SecondFamilyStove::disableSmoke();
}

void FrameAnimatedStove::putFrame(const std::vector<std::string>& frames, size_t entry, const char* list) {
  GameObject* item = itemOnStove.get();
  Image* body = item ? item->getComponent<Image>() : nullptr;
  if (!body) return;
  if (entry < frames.size())
    body->setSprite(frames[entry]);
  else
    Log::error(str(typeName(), " '", gameObject()->name(), "': no ", list, " frame ", entry, "; the item keeps its picture."));
}

}  // namespace zestoria
