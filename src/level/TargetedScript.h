#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class Image;
class Text;

// The target bar of a level: the icon of the main target (coins, dishes or thumbs up), the progress
// number over the total, a fill bar and the icon of the side target. Reached only through UiMAnager.
//
// Scene wiring: `targetTotalText` and `targetCurrentText` (labels), `targetedIcon` (image that pulses
// on progress), `sideTargetImage` (image), `fillBar` (filled image), and the sprite names
// `targetIconSprite` (0 coins, 1 dishes, 2 thumbs up) and `sideTargetSprites` (indexed by the
// side-target number 1 to 3; entry 0 unused).
class TargetedScript final : public Component {
  Z_COMPONENT(TargetedScript)

 public:
  Ref<Text> targetTotalText;
  Ref<Text> targetCurrentText;
  Ref<Image> targetedIcon;
  Ref<Image> sideTargetImage;
  std::vector<std::string> targetIconSprite;
  std::vector<std::string> sideTargetSprites;
  Ref<Image> fillBar;
  float totalTargetSet = 0.0f;  // the target total, as a float for the division
  float difference = 0.0f;      // the last fill fraction sent to the bar (may exceed 1)
  int32_t targetCurrent = 0;    // the last progress number shown

  // Once at level start, when the level has a main target: kind (0 coins, 1 dishes, 2 thumbs up),
  // its total, and the side target (0 none, 1 no burnt item, 2 no binned item, 3 no angry customer).
  // Asks the tutorial for the side target's one-time hint.
  void setTargetIconAndText(int iconNumber, int totalTarget, int sideTarget);
  // The new progress total (not an increment). Buffet tables show the number only.
  void addToTarget(int amount);
};

}  // namespace zestoria
