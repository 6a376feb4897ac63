/*
 * Runs the gift popup from the random draw to the flying icon. ShowBonusLevel3OonEachSubLevel
 * draws the gift, flips the stored flag and opens the panel; a tap on the box then starts two
 * delayed steps that bring the gift out and show the claim button, and CollectReward pays a
 * currency gift, sends an icon to its counter and fades the popup. The stage field orders these
 * steps and makes repeated taps harmless. The delayed steps are invoked by name, so the cross
 * button can cancel those still waiting.
 */
#include "rewards/GenerateGifts.h"

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/DialogTweens.h"
#include "menus/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/ParticleEffect.h"
#include "platform/PathAnimation.h"
#include "platform/Prefs.h"
#include "platform/Services.h"
#include "platform/Tween.h"
#include "services/CustomAnalytics.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {
const DialogTweens::Step kShowFirst{{0.95f, 0.95f, 0.3f}, 1.0f};
const DialogTweens::Step kShowSecond{{0.9f, 0.9f, 1.1f}, 0.75f, Ease::OutBack};
const DialogTweens::Step kClose{Vec3::all(0.9f), 0.2f};
// The store button's one-shot animation: a short punch.
const DialogTweens::Step kStorePunchUp{Vec3::all(1.2f), 0.15f};
const DialogTweens::Step kStorePunchDown{Vec3::one(), 0.15f};

constexpr float kGiftOutDelay = 0.5f;
constexpr float kClaimButtonDelay = 0.5f;
constexpr float kFlyingIconScale = 0.25f;
// The icons are hidden at fixed times that do not follow the speed field. A flight of 1 second has
// landed by then; one longer than these delays would be cut off on the way.
constexpr float kHideIconsAfter = 1.1f;
constexpr float kHideIconsAfterGems = 1.25f;
constexpr float kStoreAnimationAfter = 1.1f;
constexpr double kFadeStepSeconds = 0.01;
constexpr float kFadeStep = 0.05f;
constexpr float kFadeEnd = 0.1f;

constexpr int32_t kCoinsGift = 250;
constexpr int32_t kGemsGift = 10;
constexpr int32_t kTicketsGift = 1;

// Indexed by getBoost, so the order must match the cases of the switch that adds the boost and the
// boostGifts list.
const char* const kBoostEvents[GenerateGifts::kBoosts] = {"SubLevel3_Boost_NoBurn", "SubLevel3_Boost_NoAngry",
                                                          "SubLevel3_Boost_Instant", "SubLevel3_Boost_2X"};

void setActive(const Ref<GameObject>& object, bool on) {
  if (object) object->setActive(on);
}

void showParticles(const Ref<GameObject>& object) {
  if (!object) return;
  object->setActive(true);
  if (ParticleEffect* effect = object->getComponent<ParticleEffect>()) effect->play();
}

Image* imageOf(const Ref<GameObject>& object) { return object ? object->getComponent<Image>() : nullptr; }

SoundManager* sound() { return SoundManager::instance.get(); }

}  // namespace

GenerateGifts::GenerateGifts() {
  // The names must equal the strings given to invoke and cancelInvoke in this class, since a
  // delayed step is found by its name.
  bindInvoke("ActivateBoost", &GenerateGifts::ActivateBoost);
  bindInvoke("ActivateCemsCoins", &GenerateGifts::ActivateCemsCoins);
  bindInvoke("ShowClaimButton", &GenerateGifts::ShowClaimButton);
  bindInvoke("storeButtonAnimation", &GenerateGifts::storeButtonAnimation);
  bindInvoke("HideMovableIcons", &GenerateGifts::HideMovableIcons);
  bindInvoke("HidePopup", &GenerateGifts::HidePopup);
}

void GenerateGifts::start() {
  // Written only when absent, so a flag left by an earlier session keeps the alternation going. A
  // first run starts at 0, which makes its first popup a currency gift.
  if (!Prefs::hasKey(kBoostGifted)) Prefs::setInt(kBoostGifted, 0);
}

void GenerateGifts::ShowBonusLevel3OonEachSubLevel() {
  ++shown;
  RandomSource& random = Services::random();
  getBoost = random.intInRange(0, kBoosts);
  getGemsorCoins = random.intInRange(0, kCurrencies);
  resetLook();
  const bool enoughStars = Prefs::getInt(GameConstants::starValue) >= kBoostGiftStars;
  // The flag flips at every popup, whatever the stars. Starting from 0, the first popup stores 1
  // and gives currency; the second stores 0 and gives a boost with 22 stars or more, but currency
  // with 10 stars.
  if (Prefs::getInt(kBoostGifted) == 1) {
    Prefs::setInt(kBoostGifted, 0);
    if (enoughStars) {
      if (ItemsEconomy* economy = ItemsEconomy::instance.get()) {
        switch (getBoost) {
          case 0: economy->SET_GET_TOTAL_BOOST_NO_BURN(1); break;
          case 1: economy->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(1); break;
          case 2: economy->SET_GET_TOTAL_BOOST_INSTANT_COOK(1); break;
          default: economy->SET_GET_TOTAL_BOOST_DOUBLE_COINS(1); break;
        }
      } else {
        Log::error("GenerateGifts: no economy object; the boost gift is not added.");
      }
      CustomAnalytics::logDesignEvent(kBoostEvents[getBoost]);
    }
  } else {
    Prefs::setInt(kBoostGifted, 1);
  }
  // Reads the flag after the flip above: 0 now means that it was 1 when the popup was requested.
  boostGift_ = enoughStars && Prefs::getInt(kBoostGifted) == 0;
  stage_ = Stage::Shown;
  GameObject* panel = BonusLevel3OonEachSubLevel.get();
  if (!panel) {
    Log::error("GenerateGifts: no popup panel to show.");
    return;
  }
  panel->setActive(true);
  DialogTweens::stop(panel);
  DialogTweens::chain(panel, kShowFirst, kShowSecond, nullptr);
}

// A popup looks the same every time: the gifts back in the box, the lid on, nothing faded.
void GenerateGifts::resetLook() {
  // The resting places are recorded once, before a gift has moved; recording them at a later popup
  // would store the end of a flight. A missing gift still takes a slot, so the positions stay in
  // step with the lists.
  if (giftHomes_.empty()) {
    for (const auto& list : {boostGifts, currencyGifts})
      for (const Ref<GameObject>& gift : list) giftHomes_.push_back(gift ? gift->transform().localPosition() : Vec3{});
  }
  size_t home = 0;
  for (const auto& list : {boostGifts, currencyGifts})
    for (const Ref<GameObject>& gift : list) {
      if (gift) {
        // A path tween still running would move the gift away from the position set on the next
        // line.
        Tweens::killObject(gift.get());
        gift->transform().setLocalPosition(giftHomes_[home]);
        gift->setActive(false);
      }
      // Counts missing gifts too. With four boost gifts, currency gift 1 has its home at index 5.
      ++home;
    }
  setActive(CollectRewardButton, false);
  setActive(particles, false);
  setActive(particleStars, false);
  if (cover)
    if (PathAnimation* lid = cover->getComponent<PathAnimation>()) lid->rewind();
  // FadeoutAllItems leaves these pictures almost transparent, so without this the next popup would
  // open nearly invisible.
  for (const Ref<GameObject>& picture : {popup, cover, sunburst, BonusLevel3OonEachSubLevel})
    if (Image* image = imageOf(picture)) image->setAlpha(1);
}

void GenerateGifts::OnBoxClicked() {
  if (stage_ != Stage::Shown) return;
  stage_ = Stage::Opening;
  showParticles(particles);
  if (cover)
    if (PathAnimation* lid = cover->getComponent<PathAnimation>()) lid->setEnabled(true);
  // The gift comes out half a second after the tap and the claim button follows another half
  // second later.
  invoke(boostGift_ ? "ActivateBoost" : "ActivateCemsCoins", kGiftOutDelay);
  if (SoundManager* s = sound()) s->boxOpeningSound(1);
}

GameObject* GenerateGifts::chosenGift() const {
  const auto& list = boostGift_ ? boostGifts : currencyGifts;
  const size_t index = static_cast<size_t>(boostGift_ ? getBoost : getGemsorCoins);
  // An index outside the list gives null, and the callers then skip the icon while the reward is
  // still paid.
  return index < list.size() ? list[index].get() : nullptr;
}

void GenerateGifts::ActivateBoost() { bringOut(chosenGift()); }
void GenerateGifts::ActivateCemsCoins() { bringOut(chosenGift()); }

void GenerateGifts::bringOut(GameObject* gift) {
  showParticles(particleStars);
  if (gift) {
    gift->setActive(true);
    if (!giftPoints.empty()) Tweens::path(gift, giftPoints, speed).ease(Ease::OutQuad);
  }
  invoke("ShowClaimButton", kClaimButtonDelay);
}

void GenerateGifts::ShowClaimButton() {
  stage_ = Stage::GiftOut;
  setActive(CollectRewardButton, true);
}

void GenerateGifts::CollectReward() {
  if (stage_ != Stage::GiftOut) return;
  // Leaving GiftOut before anything is paid makes a second tap on the claim button return at the
  // check above.
  stage_ = Stage::Closed;
  GameObject* gift = chosenGift();
  GameObject* flying = (boostGift_ ? boosterToMove : coinOrDiamondToMove).get();
  if (flying) {
    // The previous flight shrank this icon to a quarter of its size, so it is restored before it
    // takes over the gift's place and picture.
    flying->transform().setLocalScale(Vec3::one());
    if (gift) flying->transform().setPosition(gift->transform().position());
    if (Image* from = gift ? gift->getComponent<Image>() : nullptr)
      if (Image* to = flying->getComponent<Image>()) to->setSprite(from->sprite());
    flying->setActive(true);
  }
  if (boostGift_) {
    MoveBooster();  // its boost was added when the popup showed
  } else if (getGemsorCoins == 2) {
    AddTickets(kTicketsGift);
  } else if (getGemsorCoins == 1) {
    addGems(kGemsGift);
  } else {
    addCoins(kCoinsGift);
  }
  setActive(CollectRewardButton, false);
  for (const auto& list : {boostGifts, currencyGifts})
    for (const Ref<GameObject>& icon : list) setActive(icon, false);
  if (SoundManager* s = sound()) s->coinsCollectRewardSound(1);
  startRoutine(FadeoutAllItems());
}

void GenerateGifts::fly(GameObject* icon, const std::vector<Vec3>& points) {
  if (!icon) return;
  Tweens::scale(icon, kFlyingIconScale, speed).ease(Ease::Linear);
  if (!points.empty()) Tweens::path(icon, points, speed).ease(Ease::OutQuad);
}

void GenerateGifts::addCoins(int coins) {
  // The coins are added before the map's counter animation starts, and also when there is no map
  // to show it.
  if (ItemsEconomy* economy = ItemsEconomy::instance.get()) economy->SET_GET_TOTAL_COINS_OF_GAME(coins);
  if (LevelManager* map = levelManager.get()) {
    fly(coinOrDiamondToMove.get(), coinsPoints);
    map->showCoinsWithAnimation();
  }
  invoke("HideMovableIcons", kHideIconsAfter);
  CustomAnalytics::logDesignEvent("SubLevel3_RewardCoins_" + std::to_string(coins));
}

void GenerateGifts::addGems(int gems) {
  if (ItemsEconomy* economy = ItemsEconomy::instance.get()) economy->SET_GET_TOTAL_GEMS_OF_GAME(gems);
  if (SoundManager* s = sound()) s->coinsAddSound(1);
  if (LevelManager* map = levelManager.get()) {
    fly(coinOrDiamondToMove.get(), gemsPoints);
    map->showGemsWithAnimation();
  }
  CustomAnalytics::logDesignEvent("SubLevel3_RewardGems_" + std::to_string(gems));
  invoke("HideMovableIcons", kHideIconsAfterGems);
}

void GenerateGifts::AddTickets(int tickets) {
  if (ItemsEconomy* economy = ItemsEconomy::instance.get()) economy->SET_GET_TOTAL_TICKETS_OF_GAME(tickets);
  if (levelManager) fly(coinOrDiamondToMove.get(), TicketsPoints);
  invoke("HideMovableIcons", kHideIconsAfter);
  CustomAnalytics::logDesignEvent("SubLevel3_RewardTickets_" + std::to_string(tickets));
}

void GenerateGifts::MoveBooster() {
  // Adds nothing to the stock. The store button punches at 1.1 seconds and the icon disappears at
  // 1.25.
  if (levelManager) fly(boosterToMove.get(), boostEndPoints);
  invoke("storeButtonAnimation", kStoreAnimationAfter);
  invoke("HideMovableIcons", kHideIconsAfterGems);
}

void GenerateGifts::storeButtonAnimation() {
  GameObject* button = storeButton.get();
  if (!button) return;
  DialogTweens::stop(button);
  DialogTweens::chain(button, kStorePunchUp, kStorePunchDown, nullptr);
}

void GenerateGifts::HideMovableIcons() {
  setActive(coinOrDiamondToMove, false);
  setActive(boosterToMove, false);
}

void GenerateGifts::HidePopup() {
  setActive(particles, false);
  setActive(BonusLevel3OonEachSubLevel, false);
}

Routine GenerateGifts::FadeoutAllItems() {
  Image* picture = imageOf(popup);
  Color color = picture ? picture->color() : Color::white();
  float alpha = 1;
  while (true) {
    co_await seconds(kFadeStepSeconds);
    alpha -= kFadeStep;
    color.a = alpha;
    for (const Ref<GameObject>& object : {popup, cover, sunburst})
      if (Image* image = imageOf(object)) image->setColor(color);
    if (Image* panel = imageOf(BonusLevel3OonEachSubLevel)) panel->setColor({color.r, color.g, color.b, alpha / 2});
    // The alpha falls by 0.05 per step, so the loop ends after 18 or 19 steps, about a fifth of a
    // second at the shortest. The panel behind is set to half that alpha.
    if (alpha < kFadeEnd) break;
  }
  HidePopup();
}

void GenerateGifts::BonusLevel3OonEachSubLevelCross() {
  stage_ = Stage::Closed;
  // A pending ShowClaimButton would otherwise set the stage back to GiftOut and allow a claim
  // after closing. A boost gift is already in stock by now, while an unclaimed currency gift is
  // not paid.
  cancelInvoke("ActivateBoost");
  cancelInvoke("ActivateCemsCoins");
  cancelInvoke("ShowClaimButton");
  GameObject* panel = BonusLevel3OonEachSubLevel.get();
  if (!panel) return;
  Ref<GameObject> target(panel);
  DialogTweens::stop(panel);
  // The panel may be destroyed during the tween, so the callback holds a Ref and checks it before
  // hiding.
  Tweens::scale(panel, kClose.scale, kClose.duration).onComplete([target] {
    if (target) target->setActive(false);
  });
}

}  // namespace zestoria
