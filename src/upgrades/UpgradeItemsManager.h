#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;
class Image;
class LevelManager;
class Text;
class UpgradeItems;

// The kitchen upgrade shop of the map, opened from the level target screen. It shows the rack page of
// the map level, opens a buy dialog (or, for a locked card, the unlock notice) on a press, takes the
// coins on OK and lets the card apply its step, or opens the coin shop when coins are short. It marks
// affordable cards, shows the first-purchase hand once, counts purchases per table, and answers the
// map whether every card is finished and whether a card of the loaded table is worth buying.
class UpgradeItemsManager final : public Component {
  Z_COMPONENT(UpgradeItemsManager)

 public:
  Ref<LevelManager> levelManager;              // its levelNumber is the map level
  std::vector<Ref<UpgradeItems>> upgradeItems;  // every card of every page, in a fixed order
  Ref<GameObject> unlockItemDialogue;           // the buy dialog
  Ref<GameObject> infoDialogue;                 // the unlock notice
  Ref<GameObject> dialogueInformationPart;      // the missing coins
  Ref<GameObject> quatityInformationPart;       // the quantity row
  Ref<GameObject> advantageInformationPart;     // the advantage row
  Ref<GameObject> upgradeItemForRequest;        // the card whose dialog is open
  std::vector<Ref<GameObject>> upgradeWindows;  // entry 0 is the window the map opens
  std::vector<Ref<GameObject>> allRackWindows;  // the five rack pages
  std::vector<Ref<GameObject>> arrows;          // page arrows, each with an Animator
  Ref<GameObject> shop;                         // the coin shop panel
  Ref<Text> textOfInformation;
  std::vector<Ref<Image>> quantityImageOfDialogue;
  std::vector<Ref<Image>> advatageImageOfDialogue;
  Ref<Image> coinImageForShop;
  std::vector<Ref<Text>> textQuantityOfDialogue;
  std::vector<Ref<Text>> textAdvantageOfDialogue;
  Ref<Text> infoDialogueText;
  int32_t totalCoins = 0;
  int32_t upgradeReqCoins = 0;
  int32_t moreCoinsRequired = 0;
  int32_t okStatus = 0;  // 1: OK buys; 2: OK opens the coin shop; 0: no dialog to act on
  Ref<GameObject> BuyStoveItemTutorial;  // the first-purchase hand

  static inline const std::string kTutorialBuyAnItem = "TutorialBuyAnItem";
  static constexpr int kRackPages = 5;

  void awake() override;
  // Each opening shows the rack page of the map level.
  void onEnable() override;

  // Every card re-reads its bought steps (Play on the target screen).
  void upgradeAllITemStatus();
  void updateAllUpgrades() { upgradeAllITemStatus(); }
  // Refreshes the cards in order and stops at the first unfinished one; true for none.
  bool checkIsAllItemsUpgraded();
  // Some unlocked, unfinished card of the loaded level's table costs no more than the coins.
  bool isAnyRecomendationAvailabe() const;

  // The hand over the first card, once in the installation, on map level 4.
  void openTutorialToBuyAnItem();
  // A press on a card: the buy dialog, or the unlock notice of a locked card.
  void clickOnItemForUpgrade(GameObject* card);
  // The dialog's quantity and advantage rows of the card.
  void commonInformationForUpgradedItem(const UpgradeItems& card);
  // Every card's marker (its last child) from map level 9: shown while it can be bought now.
  void recommendOption(UpgradeItems* caller);

  void clickOnOkButton();
  void clickOnCrossButtn();
  // Leaves the shop.
  void clickOnContineuButton();
  void clickOnChangeRack(GameObject* window);

 private:
  int32_t mapLevel() const;
  void showRackPage();
};

}  // namespace zestoria
