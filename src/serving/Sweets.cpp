/*
 * Gives the sweet sources their pictures and price at level start and makes their portions on a
 * tap or through autoServe(). Each member's tier key and price come from its table row.
 * makePortion() copies the source, then hands the copy to the sweet manager, or has it dropped
 * when there is none.
 */
#include "serving/Sweets.h"

#include <array>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "serving/AddOnSource.h"
#include "serving/SweetManager.h"
#include "serving/Vegitables.h"

namespace zestoria {
namespace {

using Member = Sweets::Member;
using Price = ItemsEconomy::Property;

struct SweetRow {
  Member member;
  const std::string* ownKey;  // the source's own tier picks the entry
  Price price;
};

using GC = GameConstants;
// AdOn3_4 reads the same tier key and price as the vegetable source AdOn4_5, so a change to either
// stored value reaches both.
constexpr std::array<SweetRow, Sweets::kMemberCount> kSweetRows = {{
    {Member::AdOn1_3, &GC::upgradeKheer, Price::PRICE_OF_KHEER},
    {Member::AdOn1_4, &GC::upgradeShawarmaSauce, Price::PRICE_OF_SHAWARMA_SAUCE},
    {Member::AdOn3_3, &GC::unlockGulabJaman, Price::PRICE_OF_GULAB_JAMAN},
    {Member::AdOn3_4, &GC::unlockShawarmaFries, Price::PRICE_OF_SHAWARMA_FRIES},
}};
// Since rowOf() indexes by the member's number, two swapped rows would give each the other's key
// and price; this check stops the build instead.
constexpr bool rowsFollowTheMembers() {
  for (size_t i = 0; i < kSweetRows.size(); ++i)
    if (static_cast<size_t>(kSweetRows[i].member) != i) return false;
  return true;
}
static_assert(rowsFollowTheMembers(), "one row per member, in the order of Sweets::Member");

const SweetRow& rowOf(Member member) { return kSweetRows[static_cast<size_t>(member)]; }

// The sweets have no dish tier: the last plate list is the one read.
constexpr int kPlateList = 2;

}  // namespace

void Sweets::DoActiveItems() { AddOnSource::showForLevel(*this, nullptr); }

void Sweets::upgradeItem() {
  const SweetRow& row = rowOf(member_);
  DoActiveItems();
  // The list is fixed and only the own tier varies: a gulab jamun source (AdOn3_3) at tier 1 shows
  // entry 1 of sweetUpgrade2PlateImage.
  AddOnSource::takeTierPictures(*this, memberName(),
                                {&sweetUpgrade0PlateImage, &sweetUpgrade1PlateImage, &sweetUpgrade2PlateImage},
                                kPlateList, Vegitables::tierOf(*row.ownKey), sweetRawImage, sweetPlateImage);
  if (ItemsEconomy::instance)
    priceOfItem = ItemsEconomy::instance->get(row.price);
  else
    Log::error(str("Sweets: no economy object; '", gameObject()->name(), "' keeps its price ", priceOfItem, "."));
}

void Sweets::clickOnItem() {
  if (!isClickable) return;
  makePortion();
}

// Skips the isClickable test, so a portion is made even while touch is disabled.
void Sweets::autoServe() { makePortion(); }

void Sweets::makePortion() {
  GameObject* copy = AddOnSource::plainPortion(
      *this, sweetPlateImage, [](const GameObject& child) { return child.getComponent<Sweets>() != nullptr; });
  if (!copy) return;
  cloneObject = copy;
  // The hook must see the copy before the manager gets it, as the manager may destroy it.
  setPrice(copy);
  if (sweetManager)
    sweetManager->clickOnSweet(copy);
  else
    AddOnSource::dropUnrouted(*this, copy, "Sweets", "sweet manager");
}

}  // namespace zestoria
