/*
 * Pays the reward of a watched video and then flies its icon to the counter. A click only records
 * the row's tag and asks for the video; the payment waits for RewardedVideoComplete. The flight is
 * a chain of delayed calls in which each step schedules the next by name, so the names bound in
 * the constructor must match those given to invoke.
 */
#include "rewards/RewardedVideoButton.h"

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PointPath.h"
#include "platform/Tween.h"
#include "services/AdsUtility.h"
#include "services/CustomAnalytics.h"
#include "services/RemoteValues.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {
constexpr float kFlightSeconds = 1.0f;
constexpr float kShrinkSeconds = 1.1f;
constexpr float kShrunkScale = 0.25f;
constexpr float kHideAfterSeconds = 0.001f;
}  // namespace

RewardedVideoButton::RewardedVideoButton(const Row& row) : row_(&row) {
  bindInvoke("MoveDiaondsToTop", &RewardedVideoButton::MoveDiaondsToTop);
  bindInvoke("ScaleDownItems", &RewardedVideoButton::ScaleDownItems);
  bindInvoke("HideDiamonds", &RewardedVideoButton::HideDiamonds);
}

void RewardedVideoButton::start() {
  // A row with amount 0 takes the remote value, read once here and kept for later payments.
  GemsOnRewardedVideo = row_->fixedAmount > 0 ? row_->fixedAmount
                                              : RemoteValues::Instance().getRemoteValue("CoinsOnRewardedVideo").asInt();
}

void RewardedVideoButton::onClick() {
  GameConstants::checkForWatchVideo = row_->watchVideoTag;
  AdsUtility::showRewardedVideo();
}

void RewardedVideoButton::RewardedVideoComplete() {
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  if (!economy) {
    Log::error(str("RewardedVideoButton: no economy object; the reward of '", row_->watchVideoTag, "' is not given."));
    return;
  }
  // 1.
  switch (row_->currency) {
    // The calls get the reward itself, not a new total.
    case Currency::Coins: economy->SET_GET_TOTAL_COINS_OF_GAME(GemsOnRewardedVideo); break;
    case Currency::Gems: economy->SET_GET_TOTAL_GEMS_OF_GAME(GemsOnRewardedVideo); break;
    case Currency::Tickets: economy->SET_GET_TOTAL_TICKETS_OF_GAME(GemsOnRewardedVideo); break;
  }
  // 2, 3.
  refreshCounter();
  if (SoundManager* sound = SoundManager::instance.get()) sound->coinsAddSound(1);
  if (row_->event) CustomAnalytics::logDesignEvent(row_->event);
  // 4.
  if (GemsImg) GemsImg->transform().setLocalScale(Vec3::one());
  // With a delay of 0.1 s the icon is hidden about 0.1 + 1.1 + 0.001 = 1.201 s after the payment.
  invoke("MoveDiaondsToTop", row_->flightDelay);
}

void RewardedVideoButton::putIconOnButton() {
  if (GemsImg && gemsButton) GemsImg->transform().setPosition(gemsButton->transform().position());
}

void RewardedVideoButton::MoveDiaondsToTop() {
  if (!GemsImg) return;
  GameObject* icon = GemsImg.get();
  putIconOnButton();
  icon->transform().setLocalScale(Vec3::one());
  icon->setActive(true);
  Tweens::scale(icon, kShrunkScale, kShrinkSeconds).ease(Ease::Linear);
  if (gemsPoints && !gemsPoints->points.empty())
    Tweens::path(icon, gemsPoints->points, kFlightSeconds).ease(Ease::OutQuad);
  // Waits for the shrinking, which outlasts the 1.0 s flight, so both tweens are over before the
  // icon is moved back.
  invoke("ScaleDownItems", kShrinkSeconds);
}

void RewardedVideoButton::ScaleDownItems() {
  putIconOnButton();
  invoke("HideDiamonds", kHideAfterSeconds);
}

void RewardedVideoButton::HideDiamonds() {
  if (GemsImg) GemsImg->setActive(false);
  // Reached only through the chain, which MoveDiaondsToTop does not continue without an icon.
  afterFlight();
}

}  // namespace zestoria
