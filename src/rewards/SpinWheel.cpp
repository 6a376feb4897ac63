/*
 * Runs the prize wheel from its opening to the payout. A click draws the sector and the duration
 * before anything moves; SpinTheWheel then turns the wheel to that sector and opens the claim
 * dialog, and giveReward pays the same itemNumber and closes both dialogs. The animation therefore
 * shows the result but does not decide it. The flags spinning, spunThisOpening_ and prizeDue_ hold
 * these steps in order and keep a spin or a prize from being taken twice.
 */
#include "rewards/SpinWheel.h"

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "data/StoredTimeStamp.h"
#include "level/DialogTweens.h"
#include "menus/MainMenuUI.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "rewards/NuDailyBonus.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {
constexpr int64_t kOneDayMillis = 86'400'000;
constexpr int kFullCircle = 360;
constexpr int kShortestSpinSeconds = 6;
constexpr int kLongestSpinSecondsExclusive = 10;
constexpr double kClaimDialogDelaySeconds = 1.0;
constexpr double kTickSeconds = 0.3;
const DialogTweens::Step kOpenFirst{Vec3::all(0.9f), 0.3f};
const DialogTweens::Step kOpenSecond{Vec3::all(0.8f), 0.3f};
const DialogTweens::Step kPopFirst{Vec3::all(1.1f), 0.3f};
const DialogTweens::Step kPopSecond{Vec3::all(0.85f), 0.3f};

int64_t now() { return Services::wallClock().localMillisSinceYearOne(); }

// A fresh generator for each draw, seeded from the clock.
RandomSource& reseededRandom() {
  RandomSource& random = Services::random();
  random.seed(static_cast<uint32_t>(now()));
  return random;
}

SoundManager* sound() { return SoundManager::instance.get(); }

// What each sector pays: coins, gems or one boost.
enum class Prize { Coins, Gems, DoubleCoins, NoBurn, InstantCook, NoAngryCustomer };
struct SectorPrize {
  Prize prize;
  int32_t amount;
};
// The index is the sector number. The order must match the pictures in reward, because the claim
// dialog shows reward[itemNumber] while the payout reads kPrizes[itemNumber].
constexpr SectorPrize kPrizes[SpinWheel::kSectors] = {
    {Prize::Coins, 300},      {Prize::Gems, 30},        {Prize::Gems, 20}, {Prize::DoubleCoins, 1},
    {Prize::NoBurn, 1},       {Prize::InstantCook, 1},  {Prize::Coins, 500}, {Prize::NoAngryCustomer, 1},
};

}  // namespace

void SpinWheel::awake() {
  // A wheel that is still alive keeps the shared reference; a later one takes it only when the
  // earlier one is gone.
  if (!spinWheel.alive()) spinWheel = this;
}

void SpinWheel::initializeSpin() {
  spinning = false;
  // Eight pictures give 360 / 8 = 45 degrees each. The division drops fractions, so the count
  // should divide 360: seven would give 51 and cover only 357 degrees. An empty list gives 0
  // instead of a division by zero.
  anglePerItem = reward.empty() ? 0 : kFullCircle / static_cast<int>(reward.size());
  if (Prefs::getInt(GameConstants::isDailySpinForFirstTime) == 0) {
    Prefs::setInt(GameConstants::isDailySpinForFirstTime, 1);
    // This stores the present time, so the 24-hour check below finds hardly any time gone and does
    // not open the wheel again.
    schedualSpin();
  }
  if (now() - NuDailyBonus::lastOpening() >= kOneDayMillis) schedualSpin();
}

void SpinWheel::schedualSpin() {
  clickOnDailySpinButton();
  StoredTimeStamp::write(GameConstants::dailySpinInMiliSecondsToStore, now());
}

void SpinWheel::clickOnDailySpinButton() {
  if (SoundManager* s = sound()) {
    s->buttonSound(1);
    s->popUpSound(1);
  }
  ++openings;
  spunThisOpening_ = false;
  if (!dailySpin) {
    Log::error("SpinWheel: no wheel dialog to open.");
    return;
  }
  dailySpin->setActive(true);
  if (GameObject* panel = dailySpin->childCount() > 0 ? dailySpin->child(0) : nullptr)
    DialogTweens::chain(panel, kOpenFirst, kOpenSecond, nullptr);
}

void SpinWheel::clickOnSpinbutton() {
  // The first flag blocks clicks from the start of a spin until its prize is claimed; the second
  // goes on blocking them while the dialogs close, until the next opening clears it.
  if (spinning || spunThisOpening_) return;
  spunThisOpening_ = true;
  RandomSource& random = reseededRandom();
  randomTime = random.intInRange(kShortestSpinSeconds, kLongestSpinSecondsExclusive);
  Log::info(str(randomTime, " is Random Time"));
  itemNumber = random.intInRange(0, static_cast<int>(reward.size()));
  // One full turn is added per second of spinning, so long and short spins look about equally
  // fast. Sector 3 of eight with 7 seconds gives 3 * 45 + 7 * 360 = 2655 degrees, which is seven
  // turns and a rest at 135.
  const float maxAngle = static_cast<float>(anglePerItem * itemNumber + randomTime * kFullCircle);
  // Started before playSound because it clears isSpinStopped; a true left over from the last spin
  // would end the ticking after one sound.
  startRoutine(SpinTheWheel(static_cast<float>(randomTime), maxAngle));
  startRoutine(playSound());
  if (SoundManager* s = sound()) s->spiningSound(1);
}

Routine SpinWheel::SpinTheWheel(float time, float maxAngle) {
  spinning = true;
  isSpinStopped = false;
  prizeDue_ = false;
  if (SoundManager* s = sound()) s->spiningSound(1);
  const float start = spin ? spin->transform().localEulerAngles().z : 0.0f;
  // Measured from the present angle, so the wheel ends at maxAngle wherever the last spin left it.
  const float turn = maxAngle - start;
  Ease curve = Ease::Linear;
  if (!animationCurves.empty()) {
    const int pick = reseededRandom().intInRange(0, static_cast<int>(animationCurves.size()));
    curve = animationCurves[static_cast<size_t>(pick)];
  }
  // The loop ends once t reaches time, so its last drawn frame lies short of the end and the
  // setRotation after it completes the turn.
  for (float t = 0; t < time; t += Time::deltaTime()) {
    setRotation(start + turn * evaluateEase(curve, t / time));
    co_await nextFrame();
  }
  isSpinStopped = true;
  prizeDue_ = true;
  if (SoundManager* s = sound()) s->spinStopedSound(1);
  // start + turn, written as the target itself so that no rounding moves the resting sector.
  setRotation(maxAngle);
  const size_t sector = static_cast<size_t>(itemNumber);
  if (claimRewardImage && sector < reward.size()) claimRewardImage->setSprite(reward[sector]);
  co_await seconds(kClaimDialogDelaySeconds);
  if (SoundManager* s = sound()) s->popUpSound(1);
  if (GameObject* dialog = claimRewardDialogue.get()) {
    dialog->setActive(true);
    DialogTweens::chain(dialog, kPopFirst, kPopSecond, nullptr);
  }
}

Routine SpinWheel::playSound() {
  while (true) {
    if (SoundManager* s = sound()) s->spiningSound(1);
    // Checked once per tick, so the routine ends up to about 0.3 s after the wheel stops.
    if (isSpinStopped) co_return;
    co_await seconds(kTickSeconds);
  }
}

void SpinWheel::setRotation(float degrees) {
  if (!spin) return;
  // The x and y angles are read back and kept; only z turns the wheel.
  Vec3 euler = spin->transform().localEulerAngles();
  euler.z = degrees;
  spin->transform().setLocalEulerAngles(euler);
}

void SpinWheel::giveReward() {
  if (!prizeDue_) return;
  // Cleared before the payout, so another click while the dialog is closing pays nothing.
  prizeDue_ = false;
  grantPrize(itemNumber);
  if (SoundManager* s = sound()) s->popUpSound(1);
  if (GameObject* dialog = claimRewardDialogue.get()) {
    Ref<GameObject> target(dialog);
    Ref<SpinWheel> self(this);
    DialogTweens::stop(dialog);
    // The callback runs later, when the dialog or the wheel may be gone, so it holds references
    // and tests each before use.
    DialogTweens::chain(dialog, kPopFirst, kPopSecond, [target, self] {
      if (target) target->setActive(false);
      if (self) self->clickOnCrossButton();
    });
  }
  spinning = false;
  if (MainMenuUI* ui = mainMenuUI.get()) {
    // Comes after grantPrize so that the menu shows totals with the prize included.
    ui->showGems();
    ui->showCoins();
  }
}

void SpinWheel::grantPrize(int sector) {
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  // The sector was drawn from the length of reward, which can differ from kSectors; a sector
  // without a table entry pays nothing.
  if (sector < 0 || sector >= kSectors) return;
  if (!economy) {
    Log::error("SpinWheel: no economy object; the prize is not given.");
    return;
  }
  const SectorPrize& p = kPrizes[sector];
  switch (p.prize) {
    case Prize::Coins: economy->SET_GET_TOTAL_COINS_OF_GAME(p.amount); break;
    case Prize::Gems: economy->SET_GET_TOTAL_GEMS_OF_GAME(p.amount); break;
    case Prize::DoubleCoins: economy->SET_GET_TOTAL_BOOST_DOUBLE_COINS(p.amount); break;
    case Prize::NoBurn: economy->SET_GET_TOTAL_BOOST_NO_BURN(p.amount); break;
    case Prize::InstantCook: economy->SET_GET_TOTAL_BOOST_INSTANT_COOK(p.amount); break;
    case Prize::NoAngryCustomer: economy->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(p.amount); break;
  }
  if (SoundManager* s = sound()) {
    if (sector == 0)
      s->coinsAddSound(1);
    else
      s->sparckleSound(1);
  }
}

// Also called when giveReward's closing animation ends, so a claim shuts the wheel in the same way
// as the button does.
void SpinWheel::clickOnCrossButton() {
  if (SoundManager* s = sound()) {
    s->buttonSound(1);
    s->popUpSound(1);
  }
  Log::info("Hello");
  GameObject* dialog = dailySpin.get();
  if (!dialog) return;
  Ref<GameObject> target(dialog);
  Ref<GameObject> claim = claimRewardDialogue;
  DialogTweens::stop(dialog);
  DialogTweens::chain(dialog, kPopFirst, kPopSecond, [target, claim] {
    if (target) target->setActive(false);
    // The claim dialog is switched off too, or it could still be showing at the next opening.
    if (claim) claim->setActive(false);
  });
}

}  // namespace zestoria
