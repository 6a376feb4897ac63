/*
 * Gives each stove kind its own final class whose constructor does nothing but bind a row from
 * StoveCardRows.h. The refresh and purchase logic is in UpgradeCard, and StoveUpgradeCard adds the
 * cooking and burning times. A new stove card therefore needs a row, its extern declaration and a
 * class of this shape. The base keeps a pointer to the row rather than a copy, so the argument
 * must be an object that outlives the card, as the namespace-scope rows do.
 */
#pragma once
#include "upgrades/StoveCardRows.h"
#include "upgrades/StoveUpgradeCard.h"

namespace zestoria {

// The stove cards, one per stove kind; the dosa griddles' card is in DosaStoveUpgrade.h.

class BhajiStoveUpgrade final : public StoveUpgradeCard {
  Z_COMPONENT(BhajiStoveUpgrade)

 public:
  // Goes through the constructor that StoveUpgradeCard inherits from UpgradeCard. It stays
  // protected there, so a stove card can only be built through a derived class that supplies a
  // row.
  BhajiStoveUpgrade() : StoveUpgradeCard(kBhajiStoveUpgradeRow) {}
};

class CakeStoveUpgrade final : public StoveUpgradeCard {
  Z_COMPONENT(CakeStoveUpgrade)

 public:
  CakeStoveUpgrade() : StoveUpgradeCard(kCakeStoveUpgradeRow) {}
};

class Chinies_Rice_StoveUpgrade final : public StoveUpgradeCard {
  Z_COMPONENT(Chinies_Rice_StoveUpgrade)

 public:
  Chinies_Rice_StoveUpgrade() : StoveUpgradeCard(kChinies_Rice_StoveUpgradeRow) {}
};

class EggStoveUpgrade final : public StoveUpgradeCard {
  Z_COMPONENT(EggStoveUpgrade)

 public:
  EggStoveUpgrade() : StoveUpgradeCard(kEggStoveUpgradeRow) {}
};

class FishStoveUpgrade final : public StoveUpgradeCard {
  Z_COMPONENT(FishStoveUpgrade)

 public:
  FishStoveUpgrade() : StoveUpgradeCard(kFishStoveUpgradeRow) {}
};

// Separate from FishStoveUpgrade, with its own row; the two names differ by two letters, so check
// class and row together when editing.
class FishesStoveUpgrade final : public StoveUpgradeCard {
  Z_COMPONENT(FishesStoveUpgrade)

 public:
  FishesStoveUpgrade() : StoveUpgradeCard(kFishesStoveUpgradeRow) {}
};

class JalaibiStoveUpgrade final : public StoveUpgradeCard {
  Z_COMPONENT(JalaibiStoveUpgrade)

 public:
  JalaibiStoveUpgrade() : StoveUpgradeCard(kJalaibiStoveUpgradeRow) {}
};

class KababStoveUpgrade final : public StoveUpgradeCard {
  Z_COMPONENT(KababStoveUpgrade)

 public:
  KababStoveUpgrade() : StoveUpgradeCard(kKababStoveUpgradeRow) {}
};

class LobsterStoveUpgrade final : public StoveUpgradeCard {
  Z_COMPONENT(LobsterStoveUpgrade)

 public:
  LobsterStoveUpgrade() : StoveUpgradeCard(kLobsterStoveUpgradeRow) {}
};

class PancakeStoveUpgrade final : public StoveUpgradeCard {
  Z_COMPONENT(PancakeStoveUpgrade)

 public:
  PancakeStoveUpgrade() : StoveUpgradeCard(kPancakeStoveUpgradeRow) {}
};

class PooriStoveUpgrade final : public StoveUpgradeCard {
  Z_COMPONENT(PooriStoveUpgrade)

 public:
  PooriStoveUpgrade() : StoveUpgradeCard(kPooriStoveUpgradeRow) {}
};

class PrathaStoveUpgrade final : public StoveUpgradeCard {
  Z_COMPONENT(PrathaStoveUpgrade)

 public:
  PrathaStoveUpgrade() : StoveUpgradeCard(kPrathaStoveUpgradeRow) {}
};

class ShashlikStoveUpgrade final : public StoveUpgradeCard {
  Z_COMPONENT(ShashlikStoveUpgrade)

 public:
  ShashlikStoveUpgrade() : StoveUpgradeCard(kShashlikStoveUpgradeRow) {}
};

// The bread and the meat stove are two cards with two rows, so neither reads the other's row.
class ShawarmaBreadStoveUpgrade final : public StoveUpgradeCard {
  Z_COMPONENT(ShawarmaBreadStoveUpgrade)

 public:
  ShawarmaBreadStoveUpgrade() : StoveUpgradeCard(kShawarmaBreadStoveUpgradeRow) {}
};

class ShawarmaMeatStoveUpgrade final : public StoveUpgradeCard {
  Z_COMPONENT(ShawarmaMeatStoveUpgrade)

 public:
  ShawarmaMeatStoveUpgrade() : StoveUpgradeCard(kShawarmaMeatStoveUpgradeRow) {}
};

class SteakStoveUpgrade final : public StoveUpgradeCard {
  Z_COMPONENT(SteakStoveUpgrade)

 public:
  SteakStoveUpgrade() : StoveUpgradeCard(kSteakStoveUpgradeRow) {}
};

// This class and mandiRiceStoveUpgrade start with a lower-case letter while their rows are spelled
// kMandi, so a search for one spelling misses the other.
class mandiMeatStoveUpgrade final : public StoveUpgradeCard {
  Z_COMPONENT(mandiMeatStoveUpgrade)

 public:
  mandiMeatStoveUpgrade() : StoveUpgradeCard(kMandiMeatStoveUpgradeRow) {}
};

class mandiRiceStoveUpgrade final : public StoveUpgradeCard {
  Z_COMPONENT(mandiRiceStoveUpgrade)

 public:
  mandiRiceStoveUpgrade() : StoveUpgradeCard(kMandiRiceStoveUpgradeRow) {}
};

}  // namespace zestoria
