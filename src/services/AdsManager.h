#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class AdsService;

// The ad manager of the run: one live copy, kept across scene loads (ensurePersistentObjects makes
// it), which routes every rewarded video watched to its end to the screen whose button asked for
// it, by the watch-video tag that button stored (GameConstants::checkForWatchVideo).
//
// It also carries the game mode: whether the level being played is a campaign level or a buffet
// table, which runs until the first burnt item, binned item or angry customer. The level set-up
// writes CURRMODE at every level start; the level, station and customer code compare it with
// MODE_BUFFET_TABLE1. It is not stored: a new run starts at -1, which matches neither mode, and
// between levels it keeps the mode of the last level played.
class AdsManager final : public Component {
  Z_COMPONENT(AdsManager)

 public:
  static constexpr int32_t MODE_NONE = 0;
  static constexpr int32_t MODE_BUFFET_TABLE1 = 1;
  static inline int32_t CURRMODE = -1;

  static inline Ref<AdsManager> _instance;
  // Once per run: the menu's splash was shown, the splash video was played.
  static inline bool isMainSplashDone = false;
  static inline bool isSplashDone = false;

  // The live copy; when there is none yet, the first one in the loaded scenes becomes it.
  static AdsManager* instance();

  void awake() override;
  void start() override;
  void onDestroy() override;

  // The reward router: the first route whose tag equals the watch-video tag pays through its
  // screen's handler. Any other tag routes nowhere.
  void RewardedVideoComplete();

 private:
  AdsService* subscribedTo_ = nullptr;  // compared, never called once the backend changed
  int rewardedListener_ = 0;
};

}  // namespace zestoria
