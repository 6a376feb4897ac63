/*
 * Turns a tap into a timed cut and then into portions for the plates. upgradeItem picks the
 * pictures for the current tier, and a later cut reads them. clickOnItem raises isCutting and
 * starts the coroutine, which steps through cutAnimation, calls cutDone, restores the resting
 * picture and hands the portions to the vegetable manager. AdOn4_5 runs the same path and changes
 * it through the three hooks at the end.
 */
#include "serving/CuttingBoard.h"

#include "data/ItemsEconomy.h"
#include "level/Tutorial.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "serving/AdOn4_2.h"
#include "serving/AdOn4_5.h"
#include "serving/AddOnSource.h"
#include "serving/VegitableManager.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

constexpr double kCutSeconds = 5.0;
constexpr int kPortionsPerCut = 3;
constexpr int kFriesTutorialLevel = 125;
const char* const kFriesTutorialStep = "A3_3";

void showBowls(const std::vector<Ref<GameObject>>& bowls, bool on) {
  for (const Ref<GameObject>& bowl : bowls)
    if (bowl) bowl->setActive(on);
}

}  // namespace

void CuttingBoard::DoActiveItems() {
  // The bowls show with the board's first showing in the game only; later they keep their state.
  if (!AddOnSource::showForLevel(*this, stand(), [this] { showBowls(onionPlatesForUnlock, true); }))
    showBowls(onionPlatesForUnlock, false);
}

void CuttingBoard::upgradeItem() {
  Vegitables::upgradeItem();
  const int tier = ownTier();
  // A negative tier wraps to a huge index, so it fails both bounds checks and the current pictures
  // stay, while the frames come from cutAnimation1.
  const auto entry = static_cast<size_t>(tier);
  if (entry < onionCutInPlate.size())
    onionInPlate = onionCutInPlate[entry];
  else
    Log::error(str("CuttingBoard: '", gameObject()->name(), "' has no bowl picture for tier ", tier, "."));
  if (entry < vegiRawImage.size()) ImageForTable = vegiRawImage[entry];
  const std::vector<std::string>& from = tier == 2 ? cutAnimation3 : tier == 1 ? cutAnimation2 : cutAnimation1;
  // The working list keeps its length, which sets the number of frames: with 5 entries and a tier
  // list of 4, entry 4 keeps its old picture and is logged.
  for (size_t i = 0; i < cutAnimation.size(); ++i) {
    if (i < from.size())
      cutAnimation[i] = from[i];
    else
      Log::error(str("CuttingBoard: '", gameObject()->name(), "' has no cutting frame ", i, " for tier ", tier, "."));
  }
}

void CuttingBoard::clickOnItem() {
  if (!isClickable || isCutting) return;
  isCutting = true;
  if (Tutorial::instance.alive()) Tutorial::instance->offTutorial();
  cuttingCoroutine = startRoutine(startCutting());
}

Image* CuttingBoard::framePicture() { return getComponent<Image>(); }

Routine CuttingBoard::startCutting() {
  size_t counter = 0;
  double wait = 0;  // fixed for this cut: the boost switched on meanwhile does not shorten it
  SoundManager* sound = SoundManager::instance.get();
  if (isInstantCookOn) {
    if (sound) sound->sparckleSound(1);
  } else {
    if (sound) sound->choppingSound(1);
    // The frames share the full time, so 10 frames show for 0.5 s each; the check avoids dividing
    // by zero.
    if (!cutAnimation.empty()) wait = kCutSeconds / static_cast<double>(cutAnimation.size());
  }
  while (counter < cutAnimation.size()) {
    if (Image* picture = framePicture()) picture->setSprite(cutAnimation[counter]);
    ++counter;
    co_await seconds(wait);
  }
  cutDone();
  isCutting = false;
  // The resting picture goes on the board's own image, even when framePicture showed the frames on
  // a child.
  if (Image* picture = getComponent<Image>()) picture->setSprite(ImageForTable);
  makePortions();
}

void CuttingBoard::makePortions() {
  for (int i = 0; i < kPortionsPerCut; ++i) {
    GameObject* copy = AddOnSource::copyForPortion(
        *this, onionInPlate, [](const GameObject& child) { return child.getComponent<Vegitables>() != nullptr; });
    // One failed copy ends the batch; portions already handed over stay.
    if (!copy) return;
    cloneObject = copy;
    trimPortion(copy);
    AddOnSource::finishPortion(copy);
    setPrice(copy);
    if (vegitableManager) {
      vegitableManager->clickeOnVegitable(copy);
    } else {
      Log::error(str("CuttingBoard: '", gameObject()->name(), "' has no vegetable manager; its portion is dropped."));
      gameObject()->engine().destroy(copy);
    }
  }
}

Image* AdOn4_5::framePicture() {
  GameObject* second = gameObject()->child(1);
  return second ? second->getComponent<Image>() : nullptr;
}

void AdOn4_5::cutDone() {
  if (ItemsEconomy::instance && ItemsEconomy::instance->levelNumber == kFriesTutorialLevel &&
      Tutorial::instance.alive())
    Tutorial::instance->sendIDForTutorial(kFriesTutorialStep);
}

void AdOn4_5::trimPortion(GameObject* portion) {
  // The copy brings along the child that shows the cutting frames, which a portion does not need.
  if (GameObject* second = portion->child(1)) portion->engine().destroy(second);
}

}  // namespace zestoria
