#include "serving/Vegitables.h"

#include <array>

#include "serving/AddOnSource.h"

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/Tutorial.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/ParticleEffect.h"
#include "platform/Prefs.h"
#include "serving/VegitableManager.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

using Member = Vegitables::Member;
using Price = ItemsEconomy::Property;

// What a member does to its portion beyond the common path.
enum class TapRule {
  Plain,
  Cream,  // the portion hides its second child (the piping bag) and is drawn untinted
  Water,  // once the gol-gappa plate has been taught, a tap asks for the water step
};

struct SourceRow {
  Member member;
  const std::string* dishKey;  // the dish's tier picks the picture list; null: the source's own tier only
  const std::string* ownKey;   // the source's own tier picks the entry
  Price price;
  int32_t priceBonus;  // on top of the stored price
  TapRule tap = TapRule::Plain;
};

// The family, once. Several add-ons share the tomato-salad and lettuce prices; the prawn dish's
// oranges and the gol-gappa curd are worth 15 coins more than a tomato salad.
constexpr int32_t kPremium = 15;
using GC = GameConstants;
constexpr std::array<SourceRow, Vegitables::kMemberCount> kSourceRows = {{
    {Member::AdOn1, &GC::meatPattyUpgraded, &GC::unlockTomato, Price::PRICE_OF_VEGITABLE_TOMATO_SALAD, 0},
    {Member::AdOn2, &GC::meatFishUpgraded, &GC::unlockLettuce, Price::PRICE_OF_VEGITABLE_LETTUCE_SALAD, 0},
    {Member::AdOn1_1, &GC::meatShashlikUpgraded, &GC::unlockOnionSalad, Price::PRICE_OF_ONION_MIX_SALAD, 0},
    {Member::AdOn4_1, &GC::chiniesRiceUpgraded, &GC::unlockChinies_Rice_Salad, Price::PRICE_OF_CHINIES_RICE_SALAD, 0},
    {Member::BreadAdOn, &GC::breadBreakfastUpgraded, &GC::unlockBread, Price::PRICE_OF_VEGITABLE_TOMATO_SALAD, 0},
    {Member::ButterAdOn, &GC::butterBreakfastUpgraded, &GC::unlockButter, Price::PRICE_OF_VEGITABLE_LETTUCE_SALAD, 0},
    {Member::CreamPurpleAdOn, &GC::meatCakeUpgraded, &GC::unlockPurpleCream, Price::PRICE_OF_VEGITABLE_TOMATO_SALAD, 0,
     TapRule::Cream},
    {Member::CreamRedAdOn, &GC::meatCakeUpgraded, &GC::unlockRedCream, Price::PRICE_OF_VEGITABLE_TOMATO_SALAD, 0,
     TapRule::Cream},
    {Member::CreamYellowAdOn, &GC::meatCakeUpgraded, &GC::unlockYellowCream, Price::PRICE_OF_VEGITABLE_TOMATO_SALAD, 0,
     TapRule::Cream},
    {Member::ChocolateAdOn, &GC::meatCakeUpgraded, &GC::unlockChocolateAdOn, Price::PRICE_OF_VEGITABLE_TOMATO_SALAD, 0},
    {Member::PurpleBerryAdOn, &GC::meatCakeUpgraded, &GC::unlockPurpleBerryAdOn, Price::PRICE_OF_VEGITABLE_TOMATO_SALAD,
     0},
    {Member::StrawbrryAdOn, &GC::meatCakeUpgraded, &GC::unlockStrawbrryAdOn, Price::PRICE_OF_VEGITABLE_TOMATO_SALAD, 0},
    {Member::GhinghaOrangesAdOn, &GC::ghinghaUpgraded, &GC::unlockGhinghaOranges,
     Price::PRICE_OF_VEGITABLE_TOMATO_SALAD, kPremium},
    {Member::GhingaSaladAdOn, &GC::GhinghaSaladUpgraded, &GC::unlockGhingha, Price::PRICE_OF_VEGITABLE_LETTUCE_SALAD, 0},
    // The water's pictures follow the gol-gappa plates bought, not a dish upgrade.
    {Member::GolGapppayWater, &GC::unlockGolGappayPlates, &GC::GolGapppayWaterUpgraded,
     Price::PRICE_OF_VEGITABLE_LETTUCE_SALAD, 0, TapRule::Water},
    {Member::GolGapppayDheeAdOn, &GC::GolGapppayUpgraded, &GC::unlockGolGapppayDhee,
     Price::PRICE_OF_VEGITABLE_TOMATO_SALAD, kPremium},
    {Member::AdOn1_2, nullptr, &GC::upgradeDosaSalad, Price::PRICE_OF_DOSA_SALAD, 0},
    {Member::AdOn2_3, nullptr, &GC::upgradePrathaSald, Price::PRICE_OF_PRATHA_SALAD, 0},
    {Member::AdOn2_4, nullptr, &GC::upgradeMandiSalad, Price::PRICE_OF_MANDI_SALAD, 0},
    {Member::AdOn4_2, nullptr, &GC::upgradePooriSald, Price::PRICE_OF_POORI_SALAD, 0},
    {Member::AdOn4_5, nullptr, &GC::unlockShawarmaFries, Price::PRICE_OF_SHAWARMA_FRIES, 0},
}};
constexpr bool rowsFollowTheMembers() {
  for (size_t i = 0; i < kSourceRows.size(); ++i)
    if (static_cast<size_t>(kSourceRows[i].member) != i) return false;
  return true;
}
static_assert(rowsFollowTheMembers(), "one row per member, in the order of Vegitables::Member");

const SourceRow& rowOf(Member member) { return kSourceRows[static_cast<size_t>(member)]; }

// The tutorial step the water asks for once the gol-gappa plate has been taught.
const char* const kWaterTutorialStep = "GG1PLATE";

void offTutorial() {
  if (Tutorial::instance.alive()) Tutorial::instance->offTutorial();
}

}  // namespace

int Vegitables::tierOf(const std::string& prefix) {
  // "2" first: a bought second step decides whatever the first holds.
  if (Prefs::getInt(prefix + "2", 0) == 1) return 2;
  if (Prefs::getInt(prefix + "1", 0) == 1) return 1;
  return 0;
}

int Vegitables::ownTier() const { return tierOf(*rowOf(member_).ownKey); }

// =====================================================================================================
// Level start

void Vegitables::DoActiveItems() { AddOnSource::showForLevel(*this, stand()); }

void Vegitables::upgradeItem() {
  const SourceRow& row = rowOf(member_);
  DoActiveItems();
  const int dishTier = row.dishKey ? tierOf(*row.dishKey) : 2;
  AddOnSource::takeTierPictures(*this, memberName(),
                                {&vegiUpgrade0PlateImage, &vegiUpgrade1PlateImage, &vegiUpgrade2PlateImage}, dishTier,
                                tierOf(*row.ownKey), vegiRawImage, vegiPlateImage);
  if (ItemsEconomy::instance)
    priceOfItem = saturatingAdd(ItemsEconomy::instance->get(row.price), row.priceBonus);
  else
    Log::error(str("Vegitables: no economy object; '", gameObject()->name(), "' keeps its price ", priceOfItem, "."));
}

// =====================================================================================================
// Taps

void Vegitables::clickOnItem() {
  if (!isClickable) return;
  makePortion();
}

void Vegitables::autoServe() { makePortion(); }

void Vegitables::makePortion() {
  const SourceRow& row = rowOf(member_);
  GameObject* self = gameObject();
  offTutorial();
  if (row.tap == TapRule::Water && Prefs::getInt(GameConstants::GoalGapppayReadyToturial, 0) == 1 &&
      Tutorial::instance.alive())
    Tutorial::instance->sendIDForTutorial(kWaterTutorialStep);

  GameObject* copy = AddOnSource::copyForPortion(
      *this, vegiPlateImage, [](const GameObject& child) { return child.getComponent<Vegitables>() != nullptr; });
  if (!copy) return;
  cloneObject = copy;
  if (row.tap == TapRule::Cream) {
    if (GameObject* second = copy->child(1)) second->setActive(false);
    if (Image* picture = copy->getComponent<Image>()) picture->setColor(Color::white());
  }
  AddOnSource::finishPortion(copy);
  setPrice(copy);

  if (vegitableManager) {
    vegitableManager->clickeOnVegitable(copy);
  } else {
    // Nothing could ever take it: it would stay on the source for good.
    Log::error(str("Vegitables: '", self->name(), "' has no vegetable manager; its portion is dropped."));
    self->engine().destroy(copy);
  }
}

}  // namespace zestoria
