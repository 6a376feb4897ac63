#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class GameManager;
class GameObject;
class Image;
class ParticleEffect;
class Text;

// The end of a level, on the controller's own object: the level-complete dialog, which stores the
// progress the map reads (next level open, last finished sub-level, the key), gives 2, 3 or 5 gems
// for sub-level 0, 1 or 2 and counts the rewards up; and the level-failed dialog, which costs one
// energy (a buffet table records its served count instead). Both offer coins for a rewarded video and
// lead back to "Main Menu".
//
// Scene wiring (restaurant.json, LevelEndLayer): the banner and figure that slide in with their end
// points, the two dialogs (each under the shared overlay LevelEndLayer), the four reward rows (0
// coins, 1 gems, 2 key, 3 combo coins) with their labels, the buttons shown once the coins are
// counted, the three reason panels (0 burnt item, 1 binned item, 2 angry customer), the fail dialog's
// main-target and side-target icons with their sprites, the level labels (0 complete, 1 fail), the
// video buttons' labels (each label is a child of its button) and the celebration particles.
class GameComplete final : public Component {
  Z_COMPONENT(GameComplete)

 public:
  GameComplete();  // binds the delayed calls "ShowLevelCompletePopup" and "hideBannerADs"

  // The watch-video tag of the level-complete dialog's coin video.
  static inline const std::string kWatchVideoTag = "GameComplete";
  // The skip-level video's own tag: no reward route answers it, so that video pays nothing.
  static inline const std::string kSkipLevelVideoTag = "GameCompleteSkipLevel";

  Ref<GameManager> gameManager;
  Ref<GameObject> levelAppriciationDialogue;  // the well-done banner that slides in first
  Ref<GameObject> GirlAnim;                   // the figure that slides in with it
  Ref<GameObject> levelCompleteDialogue, levelFailDialogue;
  std::vector<Ref<GameObject>> combinationOfReward;  // rows: 0 coins, 1 gems, 2 key, 3 combo coins
  std::vector<Ref<GameObject>> nextButtons;          // shown once the coins are counted up
  std::vector<Ref<GameObject>> LevelFailreason;      // 0 burnt item, 1 binned item, 2 angry customer
  Ref<GameObject> levelAppriciationEnd, GirlEnd;     // where the banner and the figure slide to
  int32_t randomGemsToAdd = 0;
  Ref<Image> targetImageOnLevelFail;
  std::vector<std::string> targetImageSprite;  // by main target: 0 coins, 1 dishes, 2 thumbs up
  std::vector<std::string> sideTargetSprite;   // by side-target number 1 to 3 (entry 0 unused)
  Ref<Image> sideTarget;                       // enabled only when the level has a side target
  std::vector<Ref<Text>> levelText;            // 0 complete dialog, 1 fail dialog
  std::vector<Ref<Text>> targetTextForLevelFail;  // 0 progress reached, 1 "/" and the total
  Ref<Text> keyText, gemsText, totalCoinsText, comboText;
  std::vector<Ref<Text>> watchVideoText;  // labels of the video buttons: 0 complete, 1 fail dialog
  std::vector<Ref<ParticleEffect>> starsParticles;
  bool isLevelFailedOpen = false;

  // How often each dialog opened in this scene (the fail dialog with its reason); read by the level
  // tests and handy when reading a log.
  int levelCompletedShown = 0;
  std::vector<int> failedReasons;

  void onEnable() override;

  // The won level; once per level (stored "isLevelCompleted", re-armed by the controller's start).
  void levelCompleted();
  // 0 burnt item, 1 binned item, 2 angry customer (buffet tables), 3 target missed or side target
  // broken. A second call in the same scene is ignored.
  void levelFailed(int reason);

  // ---- Buttons
  void clickOnReplay();
  void clickOnHome();
  void clickOnNext();
  void clickOnWatch();
  void calickOnSkipLevelWatchVedio();
  void openFacebookPage();  // the button sound only

  // The coin video of the dialogs was watched to its end; the reward router calls it for our tag.
  void RewardedVideoComplete();

  // ---- Steps and delayed calls
  void ShowLevelAppriciation();
  void ShowLevelCompletePopup();
  void hideBannerADs();

  // ---- Timed routines
  Routine countTotalCoins();
  Routine countRewardOfWatchVideo(int reward);
  Routine Load();

 private:
  int32_t levelNumber() const;
  int32_t subLevelNumber() const;
  int32_t levelCoins() const;
  void showVideoOffer(size_t label) const;
  void submitLevelCoins() const;
  void recordBuffetTable(int32_t level) const;
  void showFailProgress();
  void leave();
  Routine pulseUp(size_t row);
  Routine pulseDown(size_t row, bool wait);

  bool videoRewardGiven_ = false;  // the dialog's offer is used up
  bool leaving_ = false;           // a button has started the way back to the menu
};

}  // namespace zestoria
