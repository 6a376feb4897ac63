#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "data/ItemsEconomy.h"
#include "data/ProductsGame.h"

namespace zestoria {

// What one upgrade card sells, in the columns of the cards' tables: everything that differs between
// two cards of one kind. Rows are constants; the card engine (UpgradeCard) reads them.
struct UpgradeCardRow {
  // How the first step is priced on the card's tutorial level while that step is unbought.
  enum class TutorialPrice {
    Free,        // 0 coins
    CoinsMinus,  // the stored coin total minus `minus`, never below 0
    StepPrice,   // the hint only: the step-1 price stays
  };
  struct Tutorial {
    int32_t mapLevel = 0;  // 0: the card has no tutorial level
    TutorialPrice price = TutorialPrice::Free;
    int32_t minus = 0;
  };
  // The guiding hands of the first purchases (the stored flags "ISStoveUpgrade" and "ISPlateUpgrade").
  enum HintDuty : uint8_t {
    kCreatesHintKeys = 1 << 0,   // at the start of every refresh, both flags as 0 when missing
    kHidesStoveHand = 1 << 1,    // at the start of every refresh, BuyStoveItemTutorial hidden
    kShowsPlateHand = 1 << 2,    // at the end: after a stove purchase, BuyPlateItemTutorial once
    kShowsPlatterHand = 1 << 3,  // at the end: after a stove purchase, BuyPlatterTutorial once
    kHidesPlateHand = 1 << 4,    // at the end of every refresh, BuyPlateItemTutorial hidden
    kHidesStoveHandLast = 1 << 5,  // at the end of every refresh, BuyStoveItemTutorial hidden
  };

  int32_t gateLevel = 1;   // "LevelNumber" + gate must be non-zero for the card to be unlocked
  int32_t shownLevel = 1;  // the level the shop names while the card is locked
  const std::string* stepKey = nullptr;  // the GameConstants prefix; + step number
  int32_t steps = 2;                     // 1 to 3
  std::array<int32_t, 3> stepPrices{};
  Tutorial tutorial{};
  int32_t finishedPrice = 0;  // the placeholder price of a finished card
  // The economy values a purchase changes (the kind decides how).
  std::optional<ItemsEconomy::Property> changed{};
  std::optional<ItemsEconomy::Property> alsoChanged{};
  const std::string* extraStepKey = nullptr;  // a second key family stored with the same step
  // The order sprite the card writes, picked by step (and by the row key's steps when there is one).
  std::string ProductsGame::*orderSprite = nullptr;
  const std::string* rowKey = nullptr;
  bool showsFree = false;      // "Free" in place of the price while step 1 is current
  bool sizesToSprite = false;  // the face takes the sprite's own size
  uint8_t hintDuties = 0;
  // Machine cards: which operation of their coins card receives the push picture of step 2 and of
  // the finished look (None: the card pushes nothing).
  enum class Push : uint8_t { None, GlassImages, NanImages };
  Push push = Push::None;
  // Price and coins cards, per step: what a purchase adds to the price (the applied step) and what
  // the dialog adds to the price now (the shown step, which may be larger); the dialog's quantity row
  // reads priceQuantity > 1.
  std::array<int32_t, 2> appliedSteps{};
  std::array<int32_t, 2> shownSteps{};
  int32_t priceQuantity = 1;
  bool singleOrderRow = false;  // the order sprite from upgradeOrder0Images, with no row key
};

}  // namespace zestoria
