#include "cooking/CookingItem.h"

#include <array>

#include "cooking/CookingItemManager.h"
#include "cooking/Stove.h"
#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/Tutorial.h"
#include "platform/Engine.h"
#include "platform/FrameAnimation.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

using Food = CookingItem::Food;
using Price = ItemsEconomy::Property;

// How a food's tier refresh treats the plate sprite.
enum class TierLooks {
  Standard,            // every tier sets the plate sprite
  KeepsPlateSprite,    // the cake: the plate sprite stays as the scene set it
  PlateFromBreadKeys,  // shawarma meat: its own tier keys change the looks, the with-bread keys the plate
  LongFishPlates,      // fried fish: tier 2 also switches every fish plate to its long picture
};

struct FoodRow {
  Food food;
  Price price;
  int32_t priceBonus;                         // on top of the stored price
  const std::string* tierKey;                 // followed by "1" or "2": the tier is bought
  const std::string* plateTierKey = nullptr;  // PlateFromBreadKeys only
  TierLooks looks = TierLooks::Standard;
  bool whitensCopy = false;  // the copy's own colour goes back to white
  bool hidesCopySecondChild = false;
};

// The family, once. The prawn and the gol-gappa puris are worth 20 coins more than a patty.
constexpr int32_t kPremium = 20;
constexpr std::array<FoodRow, CookingItem::kFoodCount> kFoodRows = {{
    {Food::Patty, Price::PRICE_OF_PATTY, 0, &GameConstants::meatPattyUpgraded},
    {Food::Egg, Price::PRICE_OF_PATTY, 0, &GameConstants::eggBreakfastUpgraded},
    {Food::Ghinga, Price::PRICE_OF_PATTY, kPremium, &GameConstants::ghinghaUpgraded},
    {Food::GolGappayButton, Price::PRICE_OF_PATTY, kPremium, &GameConstants::GolGapppayUpgraded},
    {Food::PanCake, Price::PRICE_OF_PATTY, 0, &GameConstants::panCakeBreakfastUpgraded},
    {Food::Cakes, Price::PRICE_OF_PATTY, 0, &GameConstants::meatCakeUpgraded, nullptr, TierLooks::KeepsPlateSprite,
     true, true},
    {Food::FishChinese, Price::PRICE_OF_FISHPATTY, 0, &GameConstants::fishBreakfastUpgraded},
    {Food::PlatterBread, Price::PRICE_OF_FISHPATTY, 0, &GameConstants::PlatterBreadUpgraded},
    {Food::GhulabJamin, Price::PRICE_OF_FISHPATTY, 0, &GameConstants::GhulabJaminUpgraded},
    {Food::Narial, Price::PRICE_OF_FISHPATTY, 0, &GameConstants::NarialUpgraded, nullptr, TierLooks::Standard, true},
    {Food::Fish, Price::PRICE_OF_FISH, 0, &GameConstants::meatFishUpgraded, nullptr, TierLooks::LongFishPlates},
    {Food::ChiniesRice, Price::PRICE_OF_CHINIES_RICE, 0, &GameConstants::chiniesRiceUpgraded},
    {Food::Shashlik, Price::PRICE_OF_SHASHLIK, 0, &GameConstants::meatShashlikUpgraded},
    {Food::Kabab, Price::PRICE_OF_KABAB, 0, &GameConstants::kababUpgraded},
    {Food::Pratha, Price::PRICE_OF_PRATHA, 0, &GameConstants::prathaUpgraded},
    {Food::MandiMeat, Price::PRICE_OF_MANDI_MEAT, 0, &GameConstants::mandiMeatUpgraded},
    {Food::MandiRice, Price::PRICE_OF_MANDI_RICE, 0, &GameConstants::mandiRiceUpgraded},
    {Food::Bhaji, Price::PRICE_OF_BHAJI, 0, &GameConstants::bhajiUpgraded},
    {Food::Dosa, Price::PRICE_OF_DOSA, 0, &GameConstants::dosaUpgraded},
    {Food::Poori, Price::PRICE_OF_POORI, 0, &GameConstants::pooriUpgraded},
    {Food::Jalaibi, Price::PRICE_OF_JALAIBI, 0, &GameConstants::jalaibiUpgraded},
    {Food::ShawarmaBread, Price::PRICE_OF_SHAWARMA_BREAD, 0, &GameConstants::shawarmaBreadUpgraded},
    {Food::ShawarmaMeat, Price::PRICE_OF_SHAWARMA_MEAT, 0, &GameConstants::ShawarmaMeatUpgraded,
     &GameConstants::ShawarmaMeatwithbreadUpgraded, TierLooks::PlateFromBreadKeys},
}};
constexpr bool rowsFollowTheFoods() {
  for (size_t i = 0; i < kFoodRows.size(); ++i)
    if (static_cast<size_t>(kFoodRows[i].food) != i) return false;
  return true;
}
static_assert(rowsFollowTheFoods(), "one row per food, in the order of CookingItem::Food");

const FoodRow& rowOf(Food food) { return kFoodRows[static_cast<size_t>(food)]; }

bool tierBought(const std::string& prefix, int tier) { return Prefs::getInt(prefix + std::to_string(tier), 0) == 1; }

// Entry 0 of the clone's looks is its own raw body, entry 1 the cooked overlay on its first child.
constexpr size_t kRawLook = 0;
constexpr size_t kCookedLook = 1;
constexpr float kCopyScale = 0.7f;
constexpr float kBounceScale = 0.7f;
constexpr float kBounceSeconds = 0.1f;
constexpr float kBinFlightSeconds = 0.3f;

void showSprite(GameObject* object, const std::string& sprite) {
  if (!object) return;
  Image* image = object->getComponent<Image>();
  if (!image) return;
  image->setSprite(sprite);
  image->setNativeSize();
}

// A thrown item takes no taps any more, neither on itself nor on its pictures.
void stopTaps(GameObject* object) {
  for (Image* image : object->getComponents<Image>()) image->setTapTarget(false);
  for (GameObject* child : object->children()) stopTaps(child);
}

}  // namespace

// =====================================================================================================
// Taps

void CookingItem::OnPointerClick() {
  if (isClickable && !isCooked && !isBurnt) {
    makeClone();
  } else if (isCooked) {
    PlaceMeat();
  } else if (isBurnt && !isBinned) {
    throwInBin();
  }
  // Anything else (a raw clone still cooking, a source switched off, a clone on its way to the bin):
  // nothing happens.
}

void CookingItem::makeClone() {
  const FoodRow& row = rowOf(food_);
  GameObject* self = gameObject();
  setAnimationForMeat();
  if (!HastutorialRun) {
    HastutorialRun = true;
    offTutorial();
  }

  // The copy carries every field of the source as it is now, and sits under the source's parent.
  GameObject* copy = self->engine().instantiate(self, self->parent(), self->transform().position());
  if (!copy) return;
  copy->transform().setLocalEulerAngles({0, 0, 0});
  itemClone = copy;
  if (!copyMayGoOn()) {
    self->engine().destroy(copy);
    return;
  }
  auto* item = copy->getComponent<CookingItem>();
  if (row.whitensCopy)
    if (Image* image = copy->getComponent<Image>()) image->setColor(Color::white());
  if (row.hidesCopySecondChild)
    if (GameObject* second = copy->child(1)) second->setActive(false);
  item->isClickable = false;
  item->HastutorialRun = false;

  if (item->imagesTransforamtion.size() > kCookedLook) {
    showSprite(copy->child(0), item->imagesTransforamtion[kCookedLook]);
    showSprite(copy, item->imagesTransforamtion[kRawLook]);
  } else {
    Log::error(str("CookingItem: '", self->name(), "' (", foodName(),
                   ") has fewer than two looks; its clone keeps the source's pictures."));
  }
  copy->transform().setLocalScale(Vec3::all(kCopyScale));
  setPriceOfItem(copy);

  if (cookingItemManager) {
    cookingItemManager->assignMeatToStove(copy);
  } else {
    // A raw copy that no stove can ever take would lie on the counter for good.
    Log::error(str("CookingItem: '", self->name(), "' has no cooking-item manager; its clone is dropped."));
    self->engine().destroy(copy);
  }
}

void CookingItem::throwInBin() {
  GameObject* self = gameObject();
  isBinned = true;
  stopTaps(self);
  offTutorial();
  if (SoundManager::instance) SoundManager::instance->trashSound(1);
  doFreeStove();

  const Ref<CookingItem> me(this);
  auto reportAndGo = [me] {
    if (!me.alive()) return;
    CookingItem& item = *me;
    if (!item.cookingItemManager)
      Log::error(
          str("CookingItem: binned '", item.gameObject()->name(), "' has no cooking-item manager to report to."));
    else if (!ItemsEconomy::instance)
      Log::error("CookingItem: no economy object, so no bin number; the binned item is not reported.");
    else
      item.cookingItemManager->itemIsInBin(ItemsEconomy::instance->binStatusNumber);
    item.gameObject()->engine().destroy(item.gameObject());
  };
  if (!trashObject) {
    Log::error(str("CookingItem: '", self->name(), "' has no bin to fly to; it is binned where it is."));
    reportAndGo();
    return;
  }
  Tweens::move(self, trashObject->transform().position(), kBinFlightSeconds).onComplete(reportAndGo);
}

// =====================================================================================================
// Operations

void CookingItem::setPriceOfItem(GameObject* clone) {
  const FoodRow& row = rowOf(food_);
  CookingItem* item = clone ? clone->getComponent<CookingItem>() : nullptr;
  if (!item) {
    Log::error(str("CookingItem: the ", foodName(), " clone to price carries no cooking item."));
    return;
  }
  if (!ItemsEconomy::instance) {
    Log::error(str("CookingItem: no economy object; the ", foodName(), " clone keeps its price."));
    return;
  }
  item->priceOfItem = saturatingAdd(ItemsEconomy::instance->get(row.price), row.priceBonus);
}

void CookingItem::upgradeItem() {
  const FoodRow& row = rowOf(food_);
  // A short or missing list stops this item's refresh where it got to; the others go on.
  if (!copyLooks(Upgraded0mages, "Upgraded0mages") || !showRawTier(0)) return;
  if (row.looks != TierLooks::KeepsPlateSprite && !setPlateTier(0)) return;

  const std::vector<std::string>* tierLooks[] = {nullptr, &Upgraded1Images, &upgraded2Images};
  const char* tierListNames[] = {nullptr, "Upgraded1Images", "upgraded2Images"};
  // Tested one after the other, so with both keys set tier 2 wins.
  for (int tier : {1, 2}) {
    if (!tierBought(*row.tierKey, tier)) continue;
    if (!copyLooks(*tierLooks[tier], tierListNames[tier]) || !showRawTier(static_cast<size_t>(tier))) return;
    const bool tierSetsPlate = row.looks == TierLooks::Standard || row.looks == TierLooks::LongFishPlates;
    if (tierSetsPlate && !setPlateTier(static_cast<size_t>(tier))) return;
    if (tier == 2 && row.looks == TierLooks::LongFishPlates && cookingItemManager)
      cookingItemManager->changePLateImage();
  }
  if (row.looks == TierLooks::PlateFromBreadKeys)
    for (int tier : {1, 2})
      if (tierBought(*row.plateTierKey, tier) && !setPlateTier(static_cast<size_t>(tier))) return;
}

void CookingItem::PlaceMeat() {
  if (!isCooked) return;
  if (!HastutorialRun) offTutorial();
  if (cookingItemManager)
    cookingItemManager->placeMeatInPlate(gameObject());
  else
    Log::error(str("CookingItem: cooked '", gameObject()->name(), "' has no cooking-item manager to reach a plate."));
}

void CookingItem::doFreeStove() {
  Stove* stove = occupiesStove.get();
  if (!stove) return;
  stove->itemOnStove.reset();
  stove->disableSmoke();
  stove->hasDoneCook = false;
  if (auto* animation = getComponent<FrameAnimation>()) animation->stop();
  if (GameObject* timer = stove->timer.get()) {
    if (GameObject* ring = timer->child(0))
      if (Image* fill = ring->getComponent<Image>()) Tweens::kill(fill);
    timer->transform().setLocalScale(Vec3::all(0.7f));
    timer->setActive(false);
  }
  stove->isFree = true;
  stove->stopBurnCoroutine();
  occupiesStove.reset();
}

void CookingItem::setAnimationForMeat() {
  GameObject* self = gameObject();
  const Ref<GameObject> object(self);
  Tweens::scale(self, {kBounceScale, kBounceScale, 1}, kBounceSeconds).onComplete([object] {
    if (object.alive()) Tweens::scale(object.get(), Vec3::one(), kBounceSeconds);
  });
}

// =====================================================================================================
// Helpers

void CookingItem::offTutorial() const {
  if (Tutorial::instance.alive()) Tutorial::instance->offTutorial();
}

bool CookingItem::copyLooks(const std::vector<std::string>& from, const char* listName) {
  for (size_t i = 0; i < imagesTransforamtion.size(); ++i) {
    if (i >= from.size()) {
      Log::error(str("CookingItem: '", gameObject()->name(), "' (", foodName(), ") has ", from.size(), " entries in ",
                     listName, ", needs ", imagesTransforamtion.size(), "; its looks stay as far as they got."));
      return false;
    }
    imagesTransforamtion[i] = from[i];
  }
  return true;
}

bool CookingItem::showRawTier(size_t tier) {
  Image* image = getComponent<Image>();
  if (tier >= cookingItemRawImages.size() || !image) {
    Log::error(str("CookingItem: '", gameObject()->name(), "' (", foodName(), ") has no ",
                   image ? "cookingItemRawImages entry " : "image for tier ", tier,
                   "; its looks stay as far as they got."));
    return false;
  }
  image->setSprite(cookingItemRawImages[tier]);
  return true;
}

bool CookingItem::setPlateTier(size_t tier) {
  if (tier >= cookingItemPlate.size()) {
    Log::error(str("CookingItem: '", gameObject()->name(), "' (", foodName(), ") has no cookingItemPlate entry ", tier,
                   "; its looks stay as far as they got."));
    return false;
  }
  plateCookingItemImage = cookingItemPlate[tier];
  return true;
}

}  // namespace zestoria
