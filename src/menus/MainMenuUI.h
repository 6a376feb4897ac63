#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class Image;
class Text;

// The menu's interface in the "Main Menu" scene. For now: the wallet bar's count-ups and the
// free-coins video's reward, which the reward router pays for the tag "MainMenucheck".
class MainMenuUI final : public Component {
  Z_COMPONENT(MainMenuUI)

 public:
  static inline const char* const kWatchVideoTag = "MainMenucheck";

  Ref<Image> coinsForShowOnBar, gemsForShowOnBar;
  Ref<Text> textForCoins, textForGems;
  bool isEscapPressed = false;  // the back key has opened the exit dialog

  // The counters show the stored totals.
  void showCoins();
  void showGems();
  void showCoinsWithAnimation();
  void showGemswithAnimation();
  void RewardedVideoComplete();

  // The counter shows 1 to 39, one step every 0.03 s with a tick each, then the stored total.
  Routine countTotalCoins();
  Routine countTotalGems();

 private:
  Routine countUp(Ref<Text> label, bool coins);
};

}  // namespace zestoria
