/*
 * Shows progress towards the level's main target and the icon of its side target.
 * setTargetIconAndText stores the total that addToTarget divides by, so it has to run first for
 * the bar to fill. Each later addToTarget call replaces the shown amount and animates the bar and
 * icon, except on a buffet table, where only the number changes.
 */
#include "level/TargetedScript.h"

#include "data/GameConstants.h"
#include "level/Tutorial.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/Tween.h"
#include "services/AdsManager.h"

namespace zestoria {

void TargetedScript::setTargetIconAndText(int iconNumber, int totalTarget, int sideTarget) {
  totalTargetSet = static_cast<float>(totalTarget);

  if (sideTarget != 0) {
    // The number is appended to the key, so side target 2 sends the key's text followed by "2".
    if (Tutorial* tutorial = Tutorial::instance.get())
      tutorial->sendIDForTutorial(GameConstants::sideTargetTutorial + std::to_string(sideTarget));
    if (Image* icon = sideTargetImage.get()) {
      // Sprites are indexed by the side target number itself, so entry 0 is not used here and side
      // target 3 needs a list of at least four.
      if (sideTarget > 0 && static_cast<size_t>(sideTarget) < sideTargetSprites.size()) {
        icon->setSprite(sideTargetSprites[static_cast<size_t>(sideTarget)]);
        icon->setEnabled(true);
      } else {
        Log::error(str("TargetedScript: no sprite for side target ", sideTarget, "; its icon stays hidden."));
        icon->setEnabled(false);
      }
    }
  } else if (Image* icon = sideTargetImage.get()) {
    icon->setEnabled(false);
  }

  // A kind outside the list leaves the icon as it is.
  if (Image* icon = targetedIcon.get())
    if (iconNumber >= 0 && static_cast<size_t>(iconNumber) < targetIconSprite.size())
      icon->setSprite(targetIconSprite[static_cast<size_t>(iconNumber)]);

  if (Image* bar = fillBar.get()) bar->setFillAmount(0.0f);
  if (Text* total = targetTotalText.get()) total->setText("/" + std::to_string(totalTarget));
  if (Text* current = targetCurrentText.get()) current->setText("0");
}

// The amount is the new running total, not an increment: it overwrites the stored value. With a
// total of 200, an amount of 50 fills the bar to 0.25.
void TargetedScript::addToTarget(int amount) {
  if (AdsManager::CURRMODE == AdsManager::MODE_BUFFET_TABLE1) {
    targetCurrent = amount;
    if (Text* current = targetCurrentText.get()) current->setText(std::to_string(amount));
    return;
  }

  // A level without a main-target total has nothing to fill: the bar stays empty rather than
  // taking the result of a division by zero.
  difference = totalTargetSet > 0.0f ? static_cast<float>(amount) / totalTargetSet : 0.0f;
  if (Image* bar = fillBar.get()) Tweens::fill(bar, difference, 0.2f);

  if (Image* icon = targetedIcon.get()) {
    // The callback holds a Ref because the icon may be destroyed during the 0.1 s growth; alive()
    // then skips the shrink back to normal size.
    Ref<GameObject> pulsed(icon->gameObject());
    Tweens::scale(pulsed.get(), Vec3::all(1.2f), 0.1f).onComplete([pulsed] {
      if (pulsed.alive()) Tweens::scale(pulsed.get(), Vec3::one(), 0.1f);
    });
  }

  targetCurrent = amount;
  if (Text* current = targetCurrentText.get()) current->setText(std::to_string(amount));
}

}  // namespace zestoria
