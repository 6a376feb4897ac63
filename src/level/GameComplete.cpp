/*
 * Ends a level: it stores the result, shows the matching dialog, pays for a watched video and
 * returns to the menu. A win stores gems and progress at once, slides in a banner and figure, then
 * opens the popup and counts the rewards up for display only. A loss opens its dialog directly.
 * Video buttons set a tag that the reward callback compares before paying. Replay, home and next
 * store what the menu opens on, then leave through one shared routine, after which neither a win
 * nor a loss is accepted.
 */
#include "level/GameComplete.h"

#include <algorithm>
#include <array>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/CustomerManager.h"
#include "level/DialogTweens.h"
#include "level/GameManager.h"
#include "level/UiMAnager.h"
#include "menus/LocalizationManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/ParticleEffect.h"
#include "platform/Prefs.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "services/AdsUtility.h"
#include "services/CustomAnalytics.h"
#include "services/GoogleGameCenter.h"
#include "services/NuAdsManager.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

// Gems for a won sub-level, by the sub-level counted from 0.
constexpr std::array<int32_t, 3> kGemsBySubLevel = {2, 3, 5};

// Buffet tables 1 to 5 are levels 146 to 150; each keeps the best served count of its own.
constexpr int32_t kFirstBuffetLevel = 146;
using BuffetBest = int32_t (ItemsEconomy::*)() const;
using BuffetStore = void (ItemsEconomy::*)(int32_t);
// Pairs the reading and the storing of one table's count. Both use the same overloaded member
// name; the two pointer types select the overload.
struct BuffetTable {
  BuffetBest best;
  BuffetStore store;
};
// Rows must stay in table order, because the index is the level minus 146: level 148 uses row 2,
// which is table 3. The array's size also decides which levels count as buffet in levelFailed.
constexpr std::array<BuffetTable, 5> kBuffetTables = {{
    {&ItemsEconomy::CUSTOMER_SERVED_TABLE1, &ItemsEconomy::CUSTOMER_SERVED_TABLE1},
    {&ItemsEconomy::CUSTOMER_SERVED_TABLE2, &ItemsEconomy::CUSTOMER_SERVED_TABLE2},
    {&ItemsEconomy::CUSTOMER_SERVED_TABLE3, &ItemsEconomy::CUSTOMER_SERVED_TABLE3},
    {&ItemsEconomy::CUSTOMER_SERVED_TABLE4, &ItemsEconomy::CUSTOMER_SERVED_TABLE4},
    {&ItemsEconomy::CUSTOMER_SERVED_TABLE5, &ItemsEconomy::CUSTOMER_SERVED_TABLE5},
}};

constexpr int kBannerPlacement = 9;
constexpr int kReplayPlacement = 5;
constexpr int kNextPlacement = 7;
constexpr int kHomePlacement = 12;
constexpr float kHideBannerDelay = 0.75f;

constexpr int kReasonPanels = 3;  // reasons 0 to 2 have a panel; 3 shows none

// The slide-in before the complete dialog.
constexpr float kBannerSlideSeconds = 1.0f;
constexpr float kFigureSlideSeconds = 1.5f;
// Longer than both slides, so the banner and the figure have arrived before the popup hides the
// banner.
constexpr float kPopupDelaySeconds = 3.0f;
// The dialog grows past its full size to 1.2 in 0.3 s, then settles at 1 over 1.5 s.
const DialogTweens::Step kOpenFirst{Vec3::all(1.2f), 0.3f};
const DialogTweens::Step kOpenSecond{Vec3::one(), 1.5f, Ease::OutElastic};

// The count-up: a reward row pulses to 1.2 and back, 0.2 s each way, each followed by 0.2 s.
constexpr float kRowPulseScale = 1.2f;
constexpr float kRowPulseSeconds = 0.2f;
constexpr double kRowWaitSeconds = 0.2;
constexpr double kCountStepSeconds = 0.05;
constexpr int kCountUpTo = 40;  // the count shows 1 to 39, then the real amount

// These values index combinationOfReward directly, so the scene must list its reward rows in this
// order.
enum RewardRow : size_t { kCoinsRow = 0, kGemsRow = 1, kKeyRow = 2, kComboRow = 3 };
// The level labels and the video labels: 0 on the complete dialog, 1 on the fail dialog.
enum DialogLabel : size_t { kCompleteLabel = 0, kFailLabel = 1 };

const char* const kLevelCompletedLog = "bigBannerIscalledOnLevelComplete";

SoundManager* sound() { return SoundManager::instance.get(); }
ItemsEconomy* economy() { return ItemsEconomy::instance.get(); }

// Uses the same offer rule as videoReward, so the text on the button and the amount paid agree as
// long as both get the same level coins.
std::string offerText(const ItemsEconomy::VideoCoins& offer) {
  return offer.doubles ? LocalizationManager::textFor("2x Coins")
                       : std::to_string(offer.coins) + " " + LocalizationManager::textFor("Coins");
}

// With a doubling offer, 120 level coins pay 240. The product is formed in 64 bits and then
// clamped, so a very large amount cannot overflow.
int32_t videoReward(int32_t levelCoins) {
  const ItemsEconomy::VideoCoins offer = ItemsEconomy::coinsForWatchVideo(levelCoins);
  return offer.doubles ? clampToInt32(static_cast<int64_t>(levelCoins) * 2) : offer.coins;
}

// Gives null both for an index past the end and for an empty reference, so callers need one test
// and a scene with a shorter list still works.
template <typename T>
T* entry(const std::vector<Ref<T>>& list, size_t index) {
  return index < list.size() ? list[index].get() : nullptr;
}

void setLabel(const Ref<Text>& label, const std::string& text) {
  if (label) label->setText(text);
}

void showBanner() {
  if (NuAdsManager* ads = NuAdsManager::Instance.get()) ads->ShowBanner(kBannerPlacement);
}

}  // namespace

// The two delayed calls in this class are looked up by these strings; a renamed method needs its
// string changed here and at each invoke.
GameComplete::GameComplete() {
  bindInvoke("ShowLevelCompletePopup", &GameComplete::ShowLevelCompletePopup);
  bindInvoke("hideBannerADs", &GameComplete::hideBannerADs);
}

void GameComplete::onEnable() { isLevelFailedOpen = false; }

// =====================================================================================================
// The level record as the controller copied it (the economy object's when there is no controller)

int32_t GameComplete::levelNumber() const {
  if (gameManager) return gameManager->levelNumber;
  return economy() ? economy()->levelNumber : 0;
}

int32_t GameComplete::subLevelNumber() const {
  if (gameManager) return gameManager->subLevelNumber;
  return economy() ? economy()->subLevelNumber : 0;
}

// Unlike the level numbers, the coins have no fallback in the economy object: without a controller
// they count as 0.
int32_t GameComplete::levelCoins() const { return gameManager ? gameManager->currentCoins : 0; }

void GameComplete::showVideoOffer(size_t label) const {
  if (Text* text = entry(watchVideoText, label))
    text->setText(offerText(ItemsEconomy::coinsForWatchVideo(levelCoins())));
}

// Runs on a win and on a loss alike, and does nothing while the player is signed out.
void GameComplete::submitLevelCoins() const {
  if (GoogleGameCenter::isSignedIn()) GoogleGameCenter::SubmitScore(GameConstants::coinsLeaderBoard, levelCoins());
}

// =====================================================================================================
// Level complete

void GameComplete::levelCompleted() {
  // 1. Once per level; and never once the player is on the way out.
  if (leaving_ || Prefs::getInt(GameConstants::isLevelCompleted, 0) != 0) return;
  // 2 to 5.
  Log::info(kLevelCompletedLog);
  // Stored before anything is given, so a repeated call stops at the check above and cannot add
  // the gems twice.
  Prefs::setInt(GameConstants::isLevelCompleted, 1);
  ++levelCompletedShown;
  submitLevelCoins();
  const int32_t level = levelNumber();
  const int32_t subLevel = subLevelNumber();
  // Sub-level 2 gives 5 gems. A value outside 0 to 2, such as 3, is logged and gives the 2 gems of
  // the first entry.
  if (subLevel >= 0 && static_cast<size_t>(subLevel) < kGemsBySubLevel.size()) {
    randomGemsToAdd = kGemsBySubLevel[static_cast<size_t>(subLevel)];
  } else {
    Log::error(str("GameComplete: level ", level, " has no sub-level ", subLevel, "; it gives ", kGemsBySubLevel[0],
                   " gems."));
    randomGemsToAdd = kGemsBySubLevel[0];
  }
  CustomAnalytics::logLevelCompleted(std::to_string(level), std::to_string(subLevel));
  CustomAnalytics::earn_virtual_currency("coins", levelCoins());

  // 6, 7.
  showVideoOffer(kCompleteLabel);
  if (ItemsEconomy* e = economy())
    e->SET_GET_TOTAL_GEMS_OF_GAME(randomGemsToAdd);
  else
    Log::error("GameComplete: no economy object; the gems of the won level are not given.");

  // 8. What the map reads: the next level is open, and how far this level got (counted from 1).
  if (gameManager) {
    gameManager->showGems();
    gameManager->showCoins();
    // Winning sub-level 1 of level 12 stores 1 under the key ending in 13 and 2 under the
    // sub-level key ending in 12. The next level's key is written on a win of any sub-level, not
    // just the last.
    Prefs::setInt(GameConstants::levelNumber + std::to_string(saturatingAdd(level, 1)), 1);
    Prefs::setInt(GameConstants::levelNumberSubLevels + std::to_string(level), saturatingAdd(subLevel, 1));
  }

  // 9, 10.
  if (SoundManager* s = sound()) {
    s->stopMusic();
    s->levelCompleteSound(1);
  }
  if (gameManager) {
    // Sub-levels count from 0 in the code but from 1 on screen: level 12, sub-level 1 reads "12 -
    // 2".
    if (Text* label = entry(levelText, kCompleteLabel))
      label->setText(str(level, " - ", saturatingAdd(subLevel, 1)));
    // The key holds only the level number, so a win of another sub-level of the same level
    // overwrites the value.
    Prefs::setInt(GameConstants::keyGot + std::to_string(level), gameManager->targetLKeys);
  }

  // 11.
  ShowLevelAppriciation();
}

// Shows only the parent layer of the complete dialog for now; the dialog itself waits for the
// delayed popup. A missing end marker leaves the banner or figure where it stands.
void GameComplete::ShowLevelAppriciation() {
  if (levelCompleteDialogue)
    if (GameObject* layer = levelCompleteDialogue->parent()) layer->setActive(true);
  if (GameObject* banner = levelAppriciationDialogue.get()) {
    banner->setActive(true);
    if (levelAppriciationEnd) Tweens::move(banner, levelAppriciationEnd->transform().position(), kBannerSlideSeconds);
  }
  if (GameObject* figure = GirlAnim.get()) {
    figure->setActive(true);
    if (GirlEnd) Tweens::move(figure, GirlEnd->transform().position(), kFigureSlideSeconds);
  }
  invoke("ShowLevelCompletePopup", kPopupDelaySeconds);
}

void GameComplete::ShowLevelCompletePopup() {
  showBanner();
  if (levelAppriciationDialogue) levelAppriciationDialogue->setActive(false);
  if (!levelCompleteDialogue) {
    Log::error("GameComplete: the scene has no level-complete dialog; the rewards are given without it.");
    return;
  }
  DialogTweens::open(levelCompleteDialogue.get(), kOpenFirst, kOpenSecond, nullptr);
  // Runs alongside the opening chain, so the first row already pulses while the dialog is still
  // settling.
  startRoutine(countTotalCoins());
  for (const Ref<ParticleEffect>& particles : starsParticles) {
    if (!particles) continue;
    particles->gameObject()->setActive(true);
    particles->play();
  }
}

// The wait is as long as the tween, so the caller continues once the row has reached full size. A
// missing row still takes its 0.2 s, which keeps the rhythm of the count.
Routine GameComplete::pulseUp(size_t row) {
  if (GameObject* o = entry(combinationOfReward, row)) Tweens::scale(o, kRowPulseScale, kRowPulseSeconds);
  co_await seconds(kRowWaitSeconds);
}

// The last row passes false for wait, as nothing follows that would have to be held back.
Routine GameComplete::pulseDown(size_t row, bool wait) {
  if (GameObject* o = entry(combinationOfReward, row)) Tweens::scale(o, 1.0f, kRowPulseSeconds);
  if (wait) co_await seconds(kRowWaitSeconds);
}

// Rows run in the order coins, gems, key, combo, and take about 3.35 s: 0.4 for the first pulse,
// 39 steps of 0.05 (1.95), 0.4 each for gems and key, and 0.2 for the combo. The coins are read
// once at the start, so a later change does not alter the number shown.
Routine GameComplete::countTotalCoins() {
  // 1, 2. The coins count up to 39 whatever the amount, then show the real level coins.
  const int32_t coins = levelCoins();
  int counter = 1;
  co_await pulseUp(kCoinsRow);
  co_await pulseDown(kCoinsRow, true);
  // Each number stays up one step, the last (39) too, before the real amount replaces it.
  while (counter < kCountUpTo) {
    setLabel(totalCoinsText, std::to_string(counter));
    if (SoundManager* s = sound()) s->coinsCountSound(0.3f);
    ++counter;
    co_await seconds(kCountStepSeconds);
  }
  setLabel(totalCoinsText, std::to_string(coins));
  if (SoundManager* s = sound()) s->coinsAddSound(1);

  // 3. Gems, and the way on.
  co_await pulseUp(kGemsRow);
  // The buttons are switched on before the key and combo rows have run, so the player need not
  // wait for the whole count.
  for (const Ref<GameObject>& button : nextButtons)
    if (button) button->setActive(true);
  setLabel(gemsText, std::to_string(randomGemsToAdd));
  co_await pulseDown(kGemsRow, true);

  // 4. The key.
  if (SoundManager* s = sound()) s->itemUnlockSound(1);
  co_await pulseUp(kKeyRow);
  setLabel(keyText, std::to_string(gameManager ? gameManager->targetLKeys : 0));
  co_await pulseDown(kKeyRow, true);

  // 5. The combo bonus of the level.
  if (SoundManager* s = sound()) s->itemUnlockSound(1);
  co_await pulseUp(kComboRow);
  setLabel(comboText, "+" + std::to_string(gameManager ? gameManager->getComboCoins() : 0));
  co_await pulseDown(kComboRow, false);
}

// =====================================================================================================
// Level failed

void GameComplete::levelFailed(int reason) {
  // 1.
  if (isLevelFailedOpen || leaving_) return;
  // Set before energy is spent or a dialog opens, so a second failure while this one is showing
  // costs nothing and is not added to failedReasons.
  isLevelFailedOpen = true;
  failedReasons.push_back(reason);

  // 2. Reasons 0 to 2 have a panel; 3 (target missed, side target broken) shows none.
  for (const Ref<GameObject>& panel : LevelFailreason)
    if (panel) panel->setActive(false);
  // All panels were switched off just above, so a panel left from an earlier failure cannot show
  // beside this one.
  if (reason >= 0 && reason < kReasonPanels)
    if (GameObject* panel = entry(LevelFailreason, static_cast<size_t>(reason))) panel->setActive(true);

  // 3, 4.
  submitLevelCoins();
  const int32_t level = levelNumber();
  // Levels 146 to 150 record their served count and cost no energy; level 145 or 151 costs one
  // energy and is logged as failed.
  if (level >= kFirstBuffetLevel && level < kFirstBuffetLevel + static_cast<int32_t>(kBuffetTables.size())) {
    recordBuffetTable(level);
  } else {
    if (ItemsEconomy* e = economy())
      e->SUBTRACT_TOTAL_ENERGY_OF_GAME(1);
    else
      Log::error("GameComplete: no economy object; the energy of the failed level is not spent.");
    CustomAnalytics::logLevelFailed(std::to_string(level), std::to_string(subLevelNumber()));
  }

  // 5, 6.
  showVideoOffer(kFailLabel);
  // The side target indexes the sprite list directly, so target 2 needs at least three sprites and
  // entry 0 is not used. With target 0, or no controller, the icon is left as it was.
  const int32_t side = gameManager ? gameManager->sideTarget : 0;
  Image* icon = sideTarget.get();
  if (side >= 1 && icon) {
    if (static_cast<size_t>(side) < sideTargetSprite.size()) {
      icon->setSprite(sideTargetSprite[static_cast<size_t>(side)]);
      icon->setNativeSize();
      icon->setEnabled(true);
    } else {
      Log::error(str("GameComplete: no sprite for side target ", side, "; its icon stays hidden."));
    }
  }

  // 7, 8.
  if (SoundManager* s = sound()) {
    s->stopMusic();
    s->levelFailSound(1);
  }
  if (gameManager) showFailProgress();

  // 9, 10, 11.
  showBanner();
  if (levelFailDialogue)
    DialogTweens::open(levelFailDialogue.get(), kOpenFirst, kOpenSecond, nullptr);
  else
    Log::error("GameComplete: the scene has no level-failed dialog.");
  if (gameManager) {
    gameManager->showCoins();
    gameManager->showGems();
  }
}

// The caller must have checked that the level is a buffet level, because the row index is not
// checked here. Level 150 gives table 5 and row index 4.
void GameComplete::recordBuffetTable(int32_t level) const {
  const int32_t table = level - kFirstBuffetLevel + 1;
  CustomAnalytics::logDesignEvent(str("Endless_Finish_Table", table));
  // Read from the stored preferences and not from the customer manager; it is 0 when nothing has
  // been stored.
  const int32_t served = Prefs::getInt(CustomerManager::servedCustomersForEndless, 0);
  CustomAnalytics::logDesignEvent(str("Endless_Finish_Table", table, "_CU_", served));
  ItemsEconomy* e = economy();
  if (!e) {
    Log::error(str("GameComplete: no economy object; buffet table ", table, " keeps its best count."));
    return;
  }
  // The stored count is the table's best: a weaker run leaves it.
  const BuffetTable& row = kBuffetTables[static_cast<size_t>(table - 1)];
  // Only a higher count is stored: against a best of 20, a run of 20 changes nothing and 21
  // replaces it. The inner parentheses are needed because a call binds tighter than ->*.
  if (served > (e->*row.best)()) (e->*row.store)(served);
}

// Needs a controller, which it dereferences without a test; levelFailed checks for one before
// calling.
void GameComplete::showFailProgress() {
  const GameManager& gm = *gameManager;
  const int32_t level = gm.levelNumber;
  if (Text* label = entry(levelText, kFailLabel))
    label->setText(str(level, " - ", saturatingAdd(gm.subLevelNumber, 1)));
  // Coins are the default, also for an unknown task number. Task 1 with 7 of 12 dishes served
  // shows "7" and "/12"; task 2 shows thumbs-ups the same way.
  int32_t progress = gm.currentCoins, total = gm.targetLCoins;
  if (gm.currentTask == 1) {
    progress = gm.serveDishes;
    total = gm.targetLDishes;
  } else if (gm.currentTask == 2) {
    progress = gm.thumbsUp;
    total = gm.targetLThumbsUp;
  }
  if (Image* icon = targetImageOnLevelFail.get()) {
    if (gm.currentTask >= 0 && static_cast<size_t>(gm.currentTask) < targetImageSprite.size())
      icon->setSprite(targetImageSprite[static_cast<size_t>(gm.currentTask)]);
    else
      Log::error(str("GameComplete: no sprite for main target ", gm.currentTask, "; the icon is not changed."));
  }
  if (Text* t = entry(targetTextForLevelFail, 0)) t->setText(std::to_string(progress));
  if (Text* t = entry(targetTextForLevelFail, 1)) t->setText("/" + std::to_string(total));
}

// =====================================================================================================
// Videos

void GameComplete::clickOnWatch() {
  // Must be set before the video is requested, since RewardedVideoComplete pays only when it finds
  // this tag.
  GameConstants::checkForWatchVideo = kWatchVideoTag;
  AdsUtility::showRewardedVideo();
  CustomAnalytics::logDesignEvent("rewarded_ad_shown_coins_gameplay");
}

// Pays the coin offer once and then removes it from both dialogs. Each button is found as the
// parent of its label, so a label has to sit directly under its button.
void GameComplete::RewardedVideoComplete() {
  // 1, 2.
  Log::info("In Game Complete giveRewardOnVideo");
  // A reward for another tag, such as the skip-level one, ends here unpaid.
  if (GameConstants::checkForWatchVideo != kWatchVideoTag) return;
  Log::info("In Game Complete Watch Video");
  // The video buttons go with the first reward, so a second completed video has no offer to pay.
  if (videoRewardGiven_) {
    Log::warning("GameComplete: the video offer of this level was already paid; nothing more is given.");
    return;
  }
  // Set ahead of the payment, so a repeated callback is stopped by the check above.
  videoRewardGiven_ = true;

  // 3, 4.
  const int32_t reward = videoReward(levelCoins());
  // The count-up is display only, so it is left out when this component is inactive; the coins are
  // paid below either way.
  if (isActiveAndEnabled()) startRoutine(countRewardOfWatchVideo(reward));
  if (ItemsEconomy* e = economy())
    e->SET_GET_TOTAL_COINS_OF_GAME(reward);
  else
    Log::error("GameComplete: no economy object; the video's coins are not given.");
  if (gameManager) gameManager->showCoins();
  if (SoundManager* s = sound()) s->coinsCountSound(1);

  // 5.
  for (const Ref<Text>& label : watchVideoText)
    if (label)
      if (GameObject* button = label->gameObject()->parent()) button->setActive(false);
}

// Waits before raising the counter, so the label runs from 2 to 40, unlike the 1 to 39 of
// countTotalCoins. It ends on the reward alone, not on the sum with the level coins.
Routine GameComplete::countRewardOfWatchVideo(int reward) {
  int counter = 1;
  co_await pulseUp(kCoinsRow);
  co_await pulseDown(kCoinsRow, true);
  while (counter < kCountUpTo) {
    co_await seconds(kCountStepSeconds);
    ++counter;
    if (SoundManager* s = sound()) s->coinsCountSound(0.3f);
    setLabel(totalCoinsText, std::to_string(counter));
  }
  setLabel(totalCoinsText, std::to_string(reward));
  if (SoundManager* s = sound()) s->coinsAddSound(1);
}

void GameComplete::calickOnSkipLevelWatchVedio() {
  CustomAnalytics::logDesignEvent(str("rewardedAd_levelskip_", levelNumber()));
  if (SoundManager* s = sound()) s->buttonSound(1);
  // A tag of its own: without it the tag set last would be paid again (after a coin video, the
  // coins a second time). No reward answers this tag.
  GameConstants::checkForWatchVideo = kSkipLevelVideoTag;
  AdsUtility::showRewardedVideo();
}

void GameComplete::openFacebookPage() {
  if (SoundManager* s = sound()) s->buttonSound(1);
}

// =====================================================================================================
// Leaving

void GameComplete::clickOnReplay() {
  // Replay hides the banner at once, while home and next do it through a delayed call.
  if (NuAdsManager* ads = NuAdsManager::Instance.get()) ads->HideBanner();
  AdsUtility::showAd(kReplayPlacement);
  isLevelFailedOpen = false;
  // The time scale outlives this dialog, so it goes back to normal speed before the menu loads.
  Time::setTimeScale(1);
  if (SoundManager* s = sound()) s->buttonSound(1);
  if (gameManager) {
    // The map reopens the target screen of this level, from the level record it still holds. The
    // plain level and sub-level keys (the sub-level counted from 0 here) are kept for the record;
    // nothing reads them back.
    Prefs::setInt(GameConstants::shouldTargetScreenOn, 1);
    Prefs::setInt(GameConstants::shouldLevelScreenActive, 1);
    // The same constant prefixes the progress keys stored on a win; without a number appended it
    // is a separate entry and leaves those untouched.
    Prefs::setInt(GameConstants::levelNumber, gameManager->levelNumber);
    Prefs::setInt(GameConstants::subLevels, gameManager->subLevelNumber);
  }
  leave();
}

void GameComplete::clickOnHome() {
  invoke("hideBannerADs", kHideBannerDelay);
  AdsUtility::showAd(kHomePlacement);
  isLevelFailedOpen = false;
  Time::setTimeScale(1);
  if (SoundManager* s = sound()) s->buttonSound(1);
  Prefs::setInt(GameConstants::shouldLevelScreenActive, 0);  // the menu opens on its main screen
  leave();
}

// Chooses no level itself: the map shows the progress that levelCompleted has already stored.
void GameComplete::clickOnNext() {
  invoke("hideBannerADs", kHideBannerDelay);
  AdsUtility::showAd(kNextPlacement);
  Time::setTimeScale(1);
  if (SoundManager* s = sound()) s->buttonSound(1);
  Prefs::setInt(GameConstants::shouldLevelScreenActive, 1);  // the menu opens on the map of levels
  leave();
}

void GameComplete::leave() {
  // From here on no late rule of the level (a buffet burn while the menu loads) opens a dialog, spends
  // energy or stores progress again.
  leaving_ = true;
  // A routine is used because the scene change has to wait for a frame.
  startRoutine(Load());
}

void GameComplete::hideBannerADs() {
  if (NuAdsManager* ads = NuAdsManager::Instance.get()) ads->HideBanner();
}

Routine GameComplete::Load() {
  UiMAnager* ui = gameManager ? gameManager->uiManager.get() : nullptr;
  if (ui && ui->loading) ui->loading->setActive(true);
  // Gives the loading screen a frame to appear before the scene change begins.
  co_await nextFrame();
  // Tested after the wait, since the controller could have gone during that frame.
  if (gameManager)
    gameManager->changeScene(0);
  else
    Log::error("GameComplete: no level controller to return to the menu through.");
}

}  // namespace zestoria
