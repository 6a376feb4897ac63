/*
 * Turns a counter source into portions of its add-on, with one table row per member supplying what
 * differs. At level start upgradeItem() reads the stored tiers and settles the plate picture and
 * the price. A tap or autoServe() then ends in makePortion(), which copies the source and passes
 * the copy to the sauce manager. Level start has to come first, because a portion takes the
 * picture and price the source holds at that moment.
 */
#include "serving/Sauce.h"

#include <array>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "serving/AddOnSource.h"
#include "serving/SauceManager.h"
#include "serving/Vegitables.h"

namespace zestoria {
namespace {

using Member = Sauce::Member;
using Price = ItemsEconomy::Property;

// The row stores the addresses of the key strings, not their text, so the table can be constexpr
// and the text is read only when a tier is looked up. ownKey is dereferenced untested, so a row
// must have one.
struct SourceRow {
  Member member;
  const std::string* dishKey;  // the dish's tier picks the picture list; null: always the last list
  const std::string* ownKey;   // the source's own tier picks the entry
  Price price;
};

// The family, once. Prices are shared: the ketchup's serves five sources, the fish sauce's four, and
// the poori sauce is priced as the fried-rice sauce.
using GC = GameConstants;
constexpr std::array<SourceRow, Sauce::kMemberCount> kSourceRows = {{
    {Member::AdOn3, &GC::meatPattyUpgraded, &GC::unlockKitchup, Price::PRICE_OF_KITCHUP},
    {Member::AdOn2_1, &GC::chiniesRiceUpgraded, &GC::unlockChiniesRiceSauce, Price::PRICE_OF_CHINIES_RICE_SAUCE},
    {Member::AdOn2_2, nullptr, &GC::upgradePooriSauce, Price::PRICE_OF_CHINIES_RICE_SAUCE},
    {Member::AdOn3_1, &GC::meatShashlikUpgraded, &GC::unlockBBQSauce, Price::PRICE_OF_BBQ_SAUCE},
    {Member::AdOn3_2, nullptr, &GC::unlockDosaSauce, Price::PRICE_OF_DOSA_SAUCE},
    {Member::AdOn4, &GC::meatFishUpgraded, &GC::unlockSauce, Price::PRICE_OF_SAUCE},
    {Member::ChickenAdOn, &GC::breadBreakfastUpgraded, &GC::unlockChicken, Price::PRICE_OF_KITCHUP},
    {Member::FishKatchupAdOn, &GC::fishBreakfastUpgraded, &GC::unlockFishKatchup, Price::PRICE_OF_KITCHUP},
    {Member::FishSaladAdOn, &GC::fishBreakfastUpgraded, &GC::unlockFishSaladADon, Price::PRICE_OF_SAUCE},
    {Member::FishMusterdAdOn, &GC::fishBreakfastUpgraded, &GC::unlockFishMusterd, Price::PRICE_OF_KITCHUP},
    {Member::PanCakeAdOn, &GC::panCakeUpgraded, &GC::unlockPanCakeADon, Price::PRICE_OF_SAUCE},
    {Member::PlatterKatchupAdOn, &GC::PlatterBreadUpgraded, &GC::unlockPlatterKatchup, Price::PRICE_OF_KITCHUP},
    {Member::PlatterSaladAdOn, &GC::PlatterBreadUpgraded, &GC::unlockPlatterSaladADon, Price::PRICE_OF_SAUCE},
    {Member::AdOn4_3, nullptr, &GC::upgradePrathaSauce, Price::PRICE_OF_PRATHA_SAUCE},
    {Member::AdOn4_4, nullptr, &GC::upgradeMandiSauce, Price::PRICE_OF_MANDI_SAUCE},
}};
// A row left out at the end would be zero-filled: its member would read as 0 where 14 is expected,
// and the build would stop.
constexpr bool rowsFollowTheMembers() {
  for (size_t i = 0; i < kSourceRows.size(); ++i)
    if (static_cast<size_t>(kSourceRows[i].member) != i) return false;
  return true;
}
static_assert(rowsFollowTheMembers(), "one row per member, in the order of Sauce::Member");

const SourceRow& rowOf(Member member) { return kSourceRows[static_cast<size_t>(member)]; }

// The highest tier tierOf() returns, and so the index of the last of the three plate lists.
constexpr int kTopTier = 2;

}  // namespace

// =====================================================================================================
// Level start

int Sauce::ownTier() const { return Vegitables::tierOf(*rowOf(member_).ownKey); }

void Sauce::DoActiveItems() { AddOnSource::showForLevel(*this, stand()); }

void Sauce::upgradeItem() {
  const SourceRow& row = rowOf(member_);
  DoActiveItems();
  // AdOn3 with dish tier 1 and own tier 2 shows entry 2 of sauceUpgrade1PlateImage. AdOn2_2 has no
  // dish key, so it reads sauceUpgrade2PlateImage by its own tier.
  const int dishTier = row.dishKey ? Vegitables::tierOf(*row.dishKey) : kTopTier;
  AddOnSource::takeTierPictures(*this, memberName(),
                                {&sauceUpgrade0PlateImage, &sauceUpgrade1PlateImage, &sauceUpgrade2PlateImage},
                                dishTier, Vegitables::tierOf(*row.ownKey), sauceRawImage, saucePlateImage);
  // This hook follows the picture step because an override may need the size of the new counter
  // picture.
  counterPictureSet();
  if (ItemsEconomy::instance)
    priceOfItem = ItemsEconomy::instance->get(row.price);
  else
    Log::error(str("Sauce: no economy object; '", gameObject()->name(), "' keeps its price ", priceOfItem, "."));
}

// =====================================================================================================
// Taps

void Sauce::clickOnItem() {
  if (!isClickable) return;
  makePortion();
}

void Sauce::autoServe() { makePortion(); }

void Sauce::makePortion() {
  // The test recognises children that are sauces themselves, as a portion is, being a copy of its
  // source.
  GameObject* copy = AddOnSource::plainPortion(
      *this, saucePlateImage, [](const GameObject& child) { return child.getComponent<Sauce>() != nullptr; });
  if (!copy) return;
  cloneObject = copy;
  // The price hook runs before the hand-over, since the manager may destroy the copy.
  setPrice(copy);
  if (sauceManager)
    sauceManager->clickOnSauce(copy);
  else
    AddOnSource::dropUnrouted(*this, copy, "Sauce", "sauce manager");
}

}  // namespace zestoria
