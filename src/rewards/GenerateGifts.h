#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class GameObject;
class LevelManager;

// The gift box the map opens after a level's third job. The player taps the box, a gift comes out
// and the claim button adds it. Gifts alternate between a boost gift (from 22 stars on; the boost is
// added to its stock as soon as the popup shows) and a currency gift (250 coins, 10 gems or a ticket,
// added at the claim) by a stored flag.
class GenerateGifts final : public Component {
  Z_COMPONENT(GenerateGifts)

 public:
  static constexpr int kBoosts = 4;      // 0 no burn, 1 no angry customers, 2 instant cooking, 3 double coins
  static constexpr int kCurrencies = 3;  // 0 250 coins, 1 10 gems, 2 a ticket
  static constexpr int32_t kBoostGiftStars = 22;
  // 1: the next popup is a boost gift.
  static inline const std::string kBoostGifted = "isBoostGifted";

  GenerateGifts();  // binds the delayed steps by name

  Ref<LevelManager> levelManager;  // counters with count-up; without it the icons do not fly
  Ref<GameObject> BonusLevel3OonEachSubLevel;  // the popup panel
  std::vector<Ref<GameObject>> boostGifts;     // by boost index
  std::vector<Ref<GameObject>> currencyGifts;  // by currency index
  Ref<GameObject> coinOrDiamondToMove;         // flies to a currency counter
  Ref<GameObject> boosterToMove;               // flies to the store button
  std::vector<Vec3> gemsPoints, coinsPoints, TicketsPoints;  // world points to the counters
  std::vector<Vec3> giftPoints;                // a gift's way out of the box
  std::vector<Vec3> boostEndPoints;            // to the store button
  Ref<GameObject> storeButton;
  Ref<GameObject> CollectRewardButton;
  Ref<GameObject> particles, particleStars;
  Ref<GameObject> cover;  // the lid; its PathAnimation lifts it off
  Ref<GameObject> popup, sunburst;
  float speed = 1;  // flight time in seconds
  int getBoost = 0;
  int getGemsorCoins = 0;

  // How often the popup was shown in this scene; read by tests.
  int shown = 0;

  void start() override;

  void ShowBonusLevel3OonEachSubLevel();
  void OnBoxClicked();
  void ActivateBoost();
  void ActivateCemsCoins();
  void ShowClaimButton();
  void CollectReward();
  void MoveBooster();
  void addCoins(int coins);
  void addGems(int gems);
  void AddTickets(int tickets);
  void storeButtonAnimation();
  void HideMovableIcons();
  void HidePopup();
  void BonusLevel3OonEachSubLevelCross();
  Routine FadeoutAllItems();

  bool isBoostGift() const { return boostGift_; }

 private:
  // Where a popup is: a tap on the box counts once it shows, the claim once the gift is out, so a
  // gift comes out and is paid once per popup however fast the taps come.
  enum class Stage { Closed, Shown, Opening, GiftOut };

  void resetLook();
  void bringOut(GameObject* gift);
  GameObject* chosenGift() const;
  // The flying icon's way to a counter: smaller and along its path over speed seconds.
  void fly(GameObject* icon, const std::vector<Vec3>& points);

  Stage stage_ = Stage::Closed;
  bool boostGift_ = false;
  std::vector<Vec3> giftHomes_;  // where the gift icons wait inside the box
};

}  // namespace zestoria
