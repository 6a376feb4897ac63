/*
 * Turns each plate row into a card type of its own. The classes differ only in their name and in
 * the row their constructor passes on; PlateUpgradeCard inherits UpgradeCard's constructors, so
 * the row goes straight through to UpgradeCard, which supplies the behaviour. The cards add no
 * fields and override nothing. A new plate card therefore needs a row declared in PlateCardRows.h,
 * a definition for it, and a class of this same shape.
 */
#pragma once
#include "upgrades/PlateCardRows.h"
#include "upgrades/PlateUpgradeCard.h"

namespace zestoria {

// The plate-set cards, one per plate kind; the cup-cake card is in CupCakeUpgrade.h.

class CakePlatesUpgrade final : public PlateUpgradeCard {
  Z_COMPONENT(CakePlatesUpgrade)

 public:
  // The row is given in the initializer list because the base part is built before anything of
  // this class. The constructor takes no arguments, so whoever creates the card needs to know only
  // its type, never its row.
  CakePlatesUpgrade() : PlateUpgradeCard(kCakePlatesUpgradeRow) {}
};

class DosaPlatesUpgrade final : public PlateUpgradeCard {
  Z_COMPONENT(DosaPlatesUpgrade)

 public:
  DosaPlatesUpgrade() : PlateUpgradeCard(kDosaPlatesUpgradeRow) {}
};

class EggPlatesUpgrade final : public PlateUpgradeCard {
  Z_COMPONENT(EggPlatesUpgrade)

 public:
  EggPlatesUpgrade() : PlateUpgradeCard(kEggPlatesUpgradeRow) {}
};

// All rows share the type UpgradeCardRow, so the compiler accepts a card that is given another
// card's row. Take care with close names: this card uses kFishChinesePlatesUpgradeRow, while
// FishPlatesUpgrade below uses kFishPlatesUpgradeRow.
class FishChinesePlatesUpgrade final : public PlateUpgradeCard {
  Z_COMPONENT(FishChinesePlatesUpgrade)

 public:
  FishChinesePlatesUpgrade() : PlateUpgradeCard(kFishChinesePlatesUpgradeRow) {}
};

class FishPlatesUpgrade final : public PlateUpgradeCard {
  Z_COMPONENT(FishPlatesUpgrade)

 public:
  FishPlatesUpgrade() : PlateUpgradeCard(kFishPlatesUpgradeRow) {}
};

class GhulabJaminPlatesUpgrade final : public PlateUpgradeCard {
  Z_COMPONENT(GhulabJaminPlatesUpgrade)

 public:
  GhulabJaminPlatesUpgrade() : PlateUpgradeCard(kGhulabJaminPlatesUpgradeRow) {}
};

class GolGappayPlatesUpgrade final : public PlateUpgradeCard {
  Z_COMPONENT(GolGappayPlatesUpgrade)

 public:
  GolGappayPlatesUpgrade() : PlateUpgradeCard(kGolGappayPlatesUpgradeRow) {}
};

class JalaibiPlatesUpgrade final : public PlateUpgradeCard {
  Z_COMPONENT(JalaibiPlatesUpgrade)

 public:
  JalaibiPlatesUpgrade() : PlateUpgradeCard(kJalaibiPlatesUpgradeRow) {}
};

class LobsterPlatesUpgrade final : public PlateUpgradeCard {
  Z_COMPONENT(LobsterPlatesUpgrade)

 public:
  LobsterPlatesUpgrade() : PlateUpgradeCard(kLobsterPlatesUpgradeRow) {}
};

class MandiPlatesUpgrade final : public PlateUpgradeCard {
  Z_COMPONENT(MandiPlatesUpgrade)

 public:
  MandiPlatesUpgrade() : PlateUpgradeCard(kMandiPlatesUpgradeRow) {}
};

class NarialPlatesUpgrade final : public PlateUpgradeCard {
  Z_COMPONENT(NarialPlatesUpgrade)

 public:
  NarialPlatesUpgrade() : PlateUpgradeCard(kNarialPlatesUpgradeRow) {}
};

class OnionPlatesUpgrade final : public PlateUpgradeCard {
  Z_COMPONENT(OnionPlatesUpgrade)

 public:
  OnionPlatesUpgrade() : PlateUpgradeCard(kOnionPlatesUpgradeRow) {}
};

class PancakePlatesUpgrade final : public PlateUpgradeCard {
  Z_COMPONENT(PancakePlatesUpgrade)

 public:
  PancakePlatesUpgrade() : PlateUpgradeCard(kPancakePlatesUpgradeRow) {}
};

// The two Scene2 cards and PlatesUpgrade have three separate rows. An edit to kPlatesUpgradeRow
// does not carry over to kPlatesScene2UpgradeRow or kPlateRiceScene2UpgradeRow; a change meant for
// all three has to be made in each.
class PlateRiceScene2Upgrade final : public PlateUpgradeCard {
  Z_COMPONENT(PlateRiceScene2Upgrade)

 public:
  PlateRiceScene2Upgrade() : PlateUpgradeCard(kPlateRiceScene2UpgradeRow) {}
};

class PlatesScene2Upgrade final : public PlateUpgradeCard {
  Z_COMPONENT(PlatesScene2Upgrade)

 public:
  PlatesScene2Upgrade() : PlateUpgradeCard(kPlatesScene2UpgradeRow) {}
};

class PlatesUpgrade final : public PlateUpgradeCard {
  Z_COMPONENT(PlatesUpgrade)

 public:
  PlatesUpgrade() : PlateUpgradeCard(kPlatesUpgradeRow) {}
};

class PlatterPlatesUpgrade final : public PlateUpgradeCard {
  Z_COMPONENT(PlatterPlatesUpgrade)

 public:
  PlatterPlatesUpgrade() : PlateUpgradeCard(kPlatterPlatesUpgradeRow) {}
};

class PooriPlatesUpgrade final : public PlateUpgradeCard {
  Z_COMPONENT(PooriPlatesUpgrade)

 public:
  PooriPlatesUpgrade() : PlateUpgradeCard(kPooriPlatesUpgradeRow) {}
};

class PrathaPlatesUpgrade final : public PlateUpgradeCard {
  Z_COMPONENT(PrathaPlatesUpgrade)

 public:
  PrathaPlatesUpgrade() : PlateUpgradeCard(kPrathaPlatesUpgradeRow) {}
};

class ShawarmaPlatesUpgrade final : public PlateUpgradeCard {
  Z_COMPONENT(ShawarmaPlatesUpgrade)

 public:
  ShawarmaPlatesUpgrade() : PlateUpgradeCard(kShawarmaPlatesUpgradeRow) {}
};

class SheeraPlatesUpgrade final : public PlateUpgradeCard {
  Z_COMPONENT(SheeraPlatesUpgrade)

 public:
  SheeraPlatesUpgrade() : PlateUpgradeCard(kSheeraPlatesUpgradeRow) {}
};

}  // namespace zestoria
