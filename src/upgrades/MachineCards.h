/*
 * Gives each machine or glass card a type that joins a settings row to the card's own fields,
 * while the behaviour stays in MachineUpgradeCard. A constructor passes the row up. To show a
 * step, the base calls pushFields() and works through the addresses it returns: it picks an entry
 * of the picture list, stores it as the current picture and, if the row names a push, hands it to
 * the linked coins card. The addresses point into the card itself, so they are good only as long
 * as the card lives.
 */
#pragma once
#include <string>
#include <vector>

#include "upgrades/MachineCardRows.h"
#include "upgrades/MachineUpgradeCard.h"

namespace zestoria {

// The machine and glass cards. Each names its coins-card link and push pictures its own way.

class CakeMakerUpgrade final : public MachineUpgradeCard {
  Z_COMPONENT(CakeMakerUpgrade)

 public:
  // May be empty: pushToCoinsCard() then returns without pushing, while the card's own picture is
  // still updated.
  Ref<CoinsUpgradeCard> cakeCoinsUpgrade;
  // Written by the base, so a value set beforehand lasts only until the first successful pick.
  // With images a, b and c, step 1 stores a, step 2 stores b and the finished state stores c.
  std::string upgradedCake;
  std::vector<std::string> upgradedCakeImages;  // step 1, step 2, finished

  CakeMakerUpgrade() : MachineUpgradeCard(kCakeMakerUpgradeRow) {}

 protected:
  // The braces fill PushFields by position: link, current picture, picture list. Addresses are
  // returned rather than copies so that the base writes into this card's upgradedCake.
  PushFields pushFields() override { return {&cakeCoinsUpgrade, &upgradedCake, &upgradedCakeImages}; }
};

// Has the same fields as CoffeeBreakfastUpdate but its own row, so the time or push of one card
// can change without touching the other.
class CoffeeBreakfastMachineUpgrade final : public MachineUpgradeCard {
  Z_COMPONENT(CoffeeBreakfastMachineUpgrade)

 public:
  Ref<CoinsUpgradeCard> glassCoinsUpgrade;
  std::string upgradedGlass;
  // Needs three entries. With only two, the finished state logs an error and keeps the picture
  // chosen before it.
  std::vector<std::string> upgradedGlassImages;  // step 1, step 2, finished

  CoffeeBreakfastMachineUpgrade() : MachineUpgradeCard(kCoffeeBreakfastMachineUpgradeRow) {}

 protected:
  PushFields pushFields() override { return {&glassCoinsUpgrade, &upgradedGlass, &upgradedGlassImages}; }
};

class CoffeeBreakfastUpdate final : public MachineUpgradeCard {
  Z_COMPONENT(CoffeeBreakfastUpdate)

 public:
  Ref<CoinsUpgradeCard> glassCoinsUpgrade;
  std::string upgradedGlass;
  std::vector<std::string> upgradedGlassImages;  // step 1, step 2, finished

  CoffeeBreakfastUpdate() : MachineUpgradeCard(kCoffeeBreakfastUpdateRow) {}

 protected:
  // Without this override the base would receive null pointers and skip both the picture and the
  // push, with no log line.
  PushFields pushFields() override { return {&glassCoinsUpgrade, &upgradedGlass, &upgradedGlassImages}; }
};

class GolGappy_MakerUpgrade final : public MachineUpgradeCard {
  Z_COMPONENT(GolGappy_MakerUpgrade)

 public:
  Ref<CoinsUpgradeCard> golGappyCoinsUpgrade;
  std::string upgradedGolGappy;
  std::vector<std::string> upgradedGolGappyImages;  // step 1, step 2, finished

  GolGappy_MakerUpgrade() : MachineUpgradeCard(kGolGappy_MakerUpgradeRow) {}

 protected:
  PushFields pushFields() override { return {&golGappyCoinsUpgrade, &upgradedGolGappy, &upgradedGolGappyImages}; }
};

class JuiceSugerCaneMachineUpgrade final : public MachineUpgradeCard {
  Z_COMPONENT(JuiceSugerCaneMachineUpgrade)

 public:
  // The link is named after juice and the pictures after the glass; the base sees neither name,
  // since pushFields() maps them to its own slots.
  Ref<CoinsUpgradeCard> juiceCoinsUpgrade;
  std::string upgradedGlass;
  std::vector<std::string> upgradedGlassImages;  // step 1, step 2, finished

  JuiceSugerCaneMachineUpgrade() : MachineUpgradeCard(kJuiceSugerCaneMachineUpgradeRow) {}

 protected:
  PushFields pushFields() override { return {&juiceCoinsUpgrade, &upgradedGlass, &upgradedGlassImages}; }
};

class JuicerMachineUpgrade final : public MachineUpgradeCard {
  Z_COMPONENT(JuicerMachineUpgrade)

 public:
  Ref<CoinsUpgradeCard> glassCoinsUpgrade;
  std::string upgradedGlass;
  std::vector<std::string> upgradedGlassImages;  // step 1, step 2, finished

  JuicerMachineUpgrade() : MachineUpgradeCard(kJuicerMachineUpgradeRow) {}

 protected:
  // Called afresh for each picture write and for each push, so step 2 may ask twice; it should
  // stay free of side effects.
  PushFields pushFields() override { return {&glassCoinsUpgrade, &upgradedGlass, &upgradedGlassImages}; }
};

class JuicerPancakeMachineUpgrade final : public MachineUpgradeCard {
  Z_COMPONENT(JuicerPancakeMachineUpgrade)

 public:
  Ref<CoinsUpgradeCard> glassCoinsUpgrade;
  std::string upgradedGlass;
  std::vector<std::string> upgradedGlassImages;  // step 1, step 2, finished

  JuicerPancakeMachineUpgrade() : MachineUpgradeCard(kJuicerPancakeMachineUpgradeRow) {}

 protected:
  PushFields pushFields() override { return {&glassCoinsUpgrade, &upgradedGlass, &upgradedGlassImages}; }
};

class Lassi_Chatti_Upgrade final : public MachineUpgradeCard {
  Z_COMPONENT(Lassi_Chatti_Upgrade)

 public:
  Ref<CoinsUpgradeCard> lassiGlassCoinsUpgrade;
  std::string upgradedGlass;
  std::vector<std::string> upgradedGlassImages;  // step 1, step 2, finished

  Lassi_Chatti_Upgrade() : MachineUpgradeCard(kLassi_Chatti_UpgradeRow) {}

 protected:
  PushFields pushFields() override { return {&lassiGlassCoinsUpgrade, &upgradedGlass, &upgradedGlassImages}; }
};

class LemonDrinksMachineUpgrade final : public MachineUpgradeCard {
  Z_COMPONENT(LemonDrinksMachineUpgrade)

 public:
  Ref<CoinsUpgradeCard> glassCoinsUpgrade;
  std::string upgradedGlass;
  std::vector<std::string> upgradedGlassImages;  // step 1, step 2, finished

  LemonDrinksMachineUpgrade() : MachineUpgradeCard(kLemonDrinksMachineUpgradeRow) {}

 protected:
  PushFields pushFields() override { return {&glassCoinsUpgrade, &upgradedGlass, &upgradedGlassImages}; }
};

class PieMakerUpgrade final : public MachineUpgradeCard {
  Z_COMPONENT(PieMakerUpgrade)

 public:
  Ref<CoinsUpgradeCard> pieCoinsUpgrade;
  // Holds the pie card's current picture despite its name: pushFields() pairs it with
  // upgradedPieImages.
  std::string upgradedCake;
  std::vector<std::string> upgradedPieImages;  // step 1, step 2, finished

  PieMakerUpgrade() : MachineUpgradeCard(kPieMakerUpgradeRow) {}

 protected:
  PushFields pushFields() override { return {&pieCoinsUpgrade, &upgradedCake, &upgradedPieImages}; }
};

class SodaMachineUpgrade final : public MachineUpgradeCard {
  Z_COMPONENT(SodaMachineUpgrade)

 public:
  Ref<CoinsUpgradeCard> sodaGlassCoinsUpgrade;
  std::string upgradedGlass;
  std::vector<std::string> upgradedGlassImages;  // step 1, step 2, finished

  SodaMachineUpgrade() : MachineUpgradeCard(kSodaMachineUpgradeRow) {}

 protected:
  PushFields pushFields() override { return {&sodaGlassCoinsUpgrade, &upgradedGlass, &upgradedGlassImages}; }
};

class SoupBreakfastUpdate final : public MachineUpgradeCard {
  Z_COMPONENT(SoupBreakfastUpdate)

 public:
  Ref<CoinsUpgradeCard> glassCoinsUpgrade;
  std::string upgradedGlass;
  std::vector<std::string> upgradedGlassImages;  // step 1, step 2, finished

  SoupBreakfastUpdate() : MachineUpgradeCard(kSoupBreakfastUpdateRow) {}

 protected:
  PushFields pushFields() override { return {&glassCoinsUpgrade, &upgradedGlass, &upgradedGlassImages}; }
};

class TandoorUpgrade final : public MachineUpgradeCard {
  Z_COMPONENT(TandoorUpgrade)

 public:
  Ref<CoinsUpgradeCard> nanCoinsUpgrade;
  std::string upgradedNan;
  std::vector<std::string> upgradedNanImages;  // step 1, step 2, finished

  TandoorUpgrade() : MachineUpgradeCard(kTandoorUpgradeRow) {}

 protected:
  // Fills the same slots as the glass cards. The row's push value, not this override, decides
  // between changeNanUpgradeImages() and changeGlassUpgradeImages().
  PushFields pushFields() override { return {&nanCoinsUpgrade, &upgradedNan, &upgradedNanImages}; }
};

// Has no link or pictures and keeps the default pushFields() with its nulls, so setPushPicture()
// and pushToCoinsCard() return early. The step numbers and the fall in machine time work as on the
// other cards.
class TurkishTeaUpgrade final : public MachineUpgradeCard {
  Z_COMPONENT(TurkishTeaUpgrade)

 public:
  TurkishTeaUpgrade() : MachineUpgradeCard(kTurkishTeaUpgradeRow) {}
};

class WafleMachineUpgrade final : public MachineUpgradeCard {
  Z_COMPONENT(WafleMachineUpgrade)

 public:
  Ref<CoinsUpgradeCard> glassCoinsUpgrade;
  std::string upgradedGlass;
  std::vector<std::string> upgradedGlassImages;  // step 1, step 2, finished

  WafleMachineUpgrade() : MachineUpgradeCard(kWafleMachineUpgradeRow) {}

 protected:
  PushFields pushFields() override { return {&glassCoinsUpgrade, &upgradedGlass, &upgradedGlassImages}; }
};

}  // namespace zestoria
