/*
 * Takes one customer figure through a visit and readies it for the next. sendCustomerWithOrder
 * resets the state and walks the figure to its seat, the bubble opens with the order, and a
 * once-a-second routine then lowers the patience. The visit normally ends through gotFood or the
 * run-out, which both lead to collectReward, payReward and quitCustomer, where the seat is given
 * up and the manager is asked for another customer. Tweens, delayed calls and the countdown
 * overlap, so the steps guard themselves with collected_, isWaiting and the seat reference, and
 * callbacks check that their objects still exist.
 */
#include "level/Customer.h"

#include <algorithm>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "data/ProductsGame.h"
#include "level/CustomerManager.h"
#include "level/CustomerMoodAnimator.h"
#include "level/CustomerStayPosition.h"
#include "level/GameManager.h"
#include "level/IngridientName.h"
#include "level/Tutorial.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/ParticleEffect.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

// The figure's tag picks its clips in the sound manager's voice lists; any other tag is silent.
struct CustomerVoice {
  const char* tag;
  int hello, happy, angry;
};
// The three numbers index separate lists, so they need not agree: customer7 greets with clip 1 but
// uses clip 6 when happy or angry.
constexpr CustomerVoice kVoices[] = {
    {"customer1", 0, 0, 0}, {"customer2", 1, 1, 1}, {"customer3", 2, 2, 2}, {"customer4", 3, 3, 3},
    {"customer5", 4, 4, 4}, {"customer6", 5, 5, 5}, {"customer7", 1, 6, 6}, {"customer8", 6, 1, 1},
};
const CustomerVoice* voiceOf(const std::string& tag) {
  for (const CustomerVoice& v : kVoices)
    if (tag == v.tag) return &v;
  return nullptr;
}

SoundManager* sound() { return SoundManager::instance.get(); }

bool isBurger(const std::string& id) { return id == "A1" || id == "A2" || id == "A3" || id == "A4"; }
bool isTutorialLevel(int level) {
  const auto& levels = GameConstants::levelNumberForTutorial;
  return std::find(levels.begin(), levels.end(), level) != levels.end();
}
// The ingredient whose icon goes to the second place of its slot.
constexpr const char* kMovedToSecond = "VEGI_MIX_0";

constexpr float kBubbleStepSeconds = 0.2f;
constexpr Vec3 kBubbleFull{1, 1, 1};
constexpr Vec3 kBubbleResting{0.9f, 0.9f, 0.75f};
constexpr Vec3 kBubbleClosed{0.3f, 0.3f, 0.3f};

// The bar drains fast at first: orange from about a fifth of the patience and red from about three
// eighths, both before the customer grows angry at half time, so the colours and moods warn.
constexpr Ease kPatienceDrainEase = Ease::OutCubic;
constexpr float kPatienceRefillSeconds = 0.2f;
constexpr float kCupCakeFlightSeconds = 0.3f;

constexpr size_t kWowSpritesUsed = 6;
constexpr float kWowRise = 5.0f;
constexpr float kWowRiseSeconds = 3.0f;
// At 0.015 s a step the fade needs about 100 steps, 1.5 s at the least, so it can end while the 3
// s rise is still running; ChangeAlphaColor deals with that.
constexpr float kWowFadeStep = 0.01f;
constexpr float kWowFadeStepSeconds = 0.015f;

// The side-target number of an angry customer when there is no economy object to ask.
constexpr int kAngryCustomerSideTarget = 3;

constexpr float kSparklesFlightSeconds = 0.75f;
constexpr float kPulseSeconds = 0.25f;
constexpr Vec3 kPulseScale{1.25f, 1.25f, 1.35f};
constexpr float kCoinTextSeconds = 1.0f;
constexpr float kTargetHopSeconds = 0.2f;
constexpr float kTargetFlightSeconds = 0.4f;
constexpr float kTargetReturnSeconds = 0.1f;

void setActive(const Ref<GameObject>& o, bool on) {
  if (o) o->setActive(on);
}
// A short list or an empty entry yields the fallback; passing the current position as fallback
// makes a move end where it began.
Vec3 positionOf(const std::vector<Ref<GameObject>>& points, size_t index, Vec3 fallback) {
  return index < points.size() && points[index] ? points[index]->transform().position() : fallback;
}
// Scales a bubble up to full size and then to `end`, then runs `then` (if the bubble still exists).
void bubbleTo(GameObject* box, Vec3 end, std::function<void()> then) {
  const Ref<GameObject> ref(box);
  Tweens::scale(box, kBubbleFull, kBubbleStepSeconds).onComplete([ref, end, then = std::move(then)] {
    if (!ref.alive()) return;
    Tweens::scale(ref.get(), end, kBubbleStepSeconds).onComplete(then);
  });
}

}  // namespace

// invoke and cancelInvoke find these methods by name, so a string used there has to match one
// bound here.
Customer::Customer() {
  bindInvoke("collectReward", &Customer::collectReward);
  bindInvoke("quitCustomer", &Customer::quitCustomer);
  bindInvoke("ChangeAlphaColor", &Customer::ChangeAlphaColor);
}

// =====================================================================================================
// Arrival and the order

void Customer::setTimeOfCustomer(int seconds) { totalTime = seconds; }

// totalTime must be set before this call, because resetThing copies it into timeOfCustomer. The
// ids are parked in sentOrderRow and move to orderID only at the seat, so a figure still walking
// has an empty order.
void Customer::sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int targetedObjectNumber) {
  sentOrderRow = orderIDs;
  collected_ = false;
  resetThing();
  gameObject()->setActive(true);
  playAnimationOfCustomer(GameConstants::moveAnimCustomer);
  if (!bodySprites.empty()) {
    GameObject* part = body ? body->child(1) : nullptr;
    if (Image* image = part ? part->getComponent<Image>() : nullptr)
      image->setSprite(bodySprites[0]);
    else
      Log::error(str("Customer '", gameObject()->name(), "': its body has no image at child 1 for its body sprite."));
  }
  targetedNumber = targetedObjectNumber;
  if (Image* icon = targetedImage.get()) {
    icon->setEnabled(false);
    if (targetedObjectNumber >= 0 && static_cast<size_t>(targetedObjectNumber) < imagesOfTarget.size())
      icon->setSprite(imagesOfTarget[static_cast<size_t>(targetedObjectNumber)]);
    if (targetedObjectNumber == 2) icon->setEnabled(true);  // the thumbs up shows while it waits
  }
  CustomerStayPosition* seat = customerStayPosition.get();
  if (!seat) {
    Log::error(str("Customer '", gameObject()->name(), "' was sent without a seat; it stays where it is."));
    return;
  }
  const Ref<Customer> self(this);
  Tweens::move(gameObject(), seat->transform().position(), seat->timeToReachPosition).onComplete([self] {
    if (self.alive()) self->onReachedSeat();
  });
}

void Customer::onReachedSeat() {
  doOffAnimationOfCustomer();
  openOrderBox();
  // Fewer dishes, less patience. The bubble opens for 0.4 s, so this and the ids are in place before
  // the icons are built and the count-down starts.
  switch (sentOrderRow.size()) {
    // With totalTime 60, two dishes leave 30 s and one dish 20 s; other counts keep the whole 60.
    // This relies on resetThing having restored timeOfCustomer at the start of the visit, or the
    // cuts would add up from visit to visit.
    case 2:
      timeOfCustomer *= 0.5f;
      break;
    case 1:
      timeOfCustomer /= 3.0f;
      break;
    default:
      break;
  }
  orderID = sentOrderRow;
  if (orderID.size() > orders.size()) {
    Log::error(str("Customer '", gameObject()->name(), "': an order of ", orderID.size(), " products but ",
                   orders.size(), " slots; only the first ", orders.size(), " are ordered."));
    orderID.resize(orders.size());
  }
}

void Customer::openOrderBox() {
  const Ref<Customer> self(this);
  auto opened = [self] {
    if (!self.alive()) return;
    Customer& c = *self;
    c.loadOrders();
    c.SayHelloCustomerSound();
    // A countdown left over from an earlier opening is ended first, so that two routines do not
    // both lower timeOfCustomer. A figure hidden in the meantime gets no countdown.
    c.stopCountDown();
    if (c.gameObject()->activeInHierarchy()) c.startCountDown();
  };
  GameObject* box = orderBox.get();
  if (!box) {
    Log::error(str("Customer '", gameObject()->name(), "' has no order bubble; its order is not shown."));
    opened();
    return;
  }
  box->setActive(true);
  bubbleTo(box, kBubbleResting, opened);
}

void Customer::loadOrders() {
  if (SoundManager* s = sound()) s->loadOrderSound(1);
  const ProductsGame* catalogue = ProductsGame::instance.get();
  if (!catalogue) Log::error("Customer: no product catalogue; the order shows no icons.");
  const GameManager* gm = customerManager ? customerManager->gameManager.get() : nullptr;

  size_t last = 0;  // carries over from one slot to the next
  for (size_t i = 0; i < orderID.size(); ++i) {
    GameObject* group = slot(i);
    if (!group) continue;
    group->setActive(true);
    const std::string& id = orderID[i];
    if (catalogue) {
      const std::vector<std::string>& ingredients = catalogue->getIngridientsList(id);
      for (size_t k = 0; k < ingredients.size(); ++k) {
        // Ingredient k takes child k, so a slot needs at least as many children as the dish has
        // ingredients, and a burger needs one more for the bun.
        GameObject* icon = group->child(k);
        if (!icon) {
          Log::error(str("Customer '", gameObject()->name(), "': slot ", i, " has ", group->childCount(),
                         " icons, too few for '", id, "'."));
          break;
        }
        icon->setActive(true);
        auto* name = icon->getComponent<IngridientName>();
        if (name) name->ingridientName = ingredients[k];
        if (Image* image = icon->getComponent<Image>()) {
          const std::optional<std::string> sprite = catalogue->getSprite(ingredients[k]);
          image->setEnabled(sprite.has_value());  // an ingredient without a picture shows none
          if (sprite) {
            image->setSprite(*sprite);
            image->setNativeSize();
          }
        }
        // Moving child k to place 1 shifts only the children between the two, so for k of 1 or
        // more child(k + 1) is still the next icon to fill.
        if (name && name->ingridientName == kMovedToSecond) icon->setSiblingIndex(1);
        last = k;
      }
    }
    if (isBurger(id)) {
      // The bun takes the child after the last ingredient: three ingredients leave last at 2, so
      // child 3 becomes the top.
      if (GameObject* top = group->child(last + 1)) {
        top->setActive(true);
        if (Image* image = top->getComponent<Image>()) {
          image->setEnabled(true);
          image->setSprite(bunTop);
          image->setNativeSize();
        }
      }
    }
    if ((id == "D1" || id == "A3") && Tutorial::instance) Tutorial::instance->sendIDForTutorial(id);
    if (gm && isTutorialLevel(gm->levelNumber) && customerManager) customerManager->sendIDForTutorial(id);
  }
  // isWaiting turns true only when the icons have been set up. The run-out collection and the
  // restart after a refill both depend on it, and quitCustomer clears it.
  isWaiting = true;
  checkIfIsAutoServe();
}

void Customer::checkIfIsAutoServe() {
  if (isAutoServeOn && customerManager) customerManager->serveReadyItems();
}

// =====================================================================================================
// Serving, collecting and leaving

void Customer::getDishesAndSet() { dishesServed = saturatingAdd(dishesServed, 1); }

// An active slot group stands for a dish still owed, so the first one found ends the call and the
// visit goes on. The slot of a delivered dish therefore has to be hidden before this is called.
void Customer::gotFood() {
  for (const Ref<GameObject>& o : orders)
    if (o && o->activeSelf()) return;
  // Items that land together all find every slot served; the customer is counted, paid and praised
  // once. One that has already collected (its patience ran out) is not counted as served.
  if (collected_) return;
  if (customerManager) customerManager->customerServed();
  collectReward();

  // Praise: a picture that rises and fades.
  GameObject* wow = imageWow.get();
  Image* image = wow ? wow->getComponent<Image>() : nullptr;
  if (!image || wowSprites.empty()) return;
  image->setAlpha(1);
  // With nine pictures used is 6 and one of the first six is drawn; with four, one of those four.
  const int used = static_cast<int>(std::min(kWowSpritesUsed, wowSprites.size()));
  image->setSprite(wowSprites[static_cast<size_t>(Services::random().intInRange(0, used))]);
  image->setNativeSize();
  wow->setActive(true);
  Tweens::moveBy(wow, {0, kWowRise, 0}, kWowRiseSeconds);
  // A fade still pending from an earlier praise is dropped, since two chains would take off alpha
  // twice per step.
  cancelInvoke("ChangeAlphaColor");
  invoke("ChangeAlphaColor", kWowFadeStepSeconds);
}

void Customer::ChangeAlphaColor() {
  GameObject* wow = imageWow.get();
  Image* image = wow ? wow->getComponent<Image>() : nullptr;
  if (!image) return;
  if (image->alpha() > kWowFadeStep) {
    image->setAlpha(image->alpha() - kWowFadeStep);
    invoke("ChangeAlphaColor", kWowFadeStepSeconds);
    return;
  }
  // The rise is finished first, so the picture is back exactly where it started for the next praise.
  Tweens::kill(wow, true);
  wow->transform().setLocalPosition(wow->transform().localPosition() - Vec3{0, kWowRise, 0});
  cancelInvoke("ChangeAlphaColor");
  wow->setActive(false);
}

// Stops the countdown, takes the customer off the manager's list and then runs the effects side by
// side. Of these only the icon's flight carries the visit on, as its end calls payReward.
void Customer::collectReward() {
  // Once per visit: a customer served in the 3.5 s after its patience ran out collects at once, and
  // the collection still pending from the run-out must not pay a second time.
  if (collected_) return;
  collected_ = true;
  cancelInvoke("collectReward");
  stopCountDown();
  if (customerManager) customerManager->removecustomerFromList(this);

  setActive(coinsParticles, false);
  if (SoundManager* s = sound()) s->coinsAddSound(1);
  if (coinsText) coinsText->setText("+" + std::to_string(rewardOfItems));
  if (targetedNumber == 0 && rewardOfItems >= 1 && coinsParticles) {
    coinsParticles->setActive(true);
    if (auto* effect = coinsParticles->getComponent<ParticleEffect>()) effect->play();
  }
  // With a reward of 40 and one dish served, target 2 shows its icon if the customer stayed calm
  // and hides it if angry; in the hidden case the coin text is not switched on here either.
  if ((targetedNumber == 2 && isAngery) || rewardOfItems == 0 || dishesServed == 0) {
    if (targetedImage) targetedImage->setEnabled(false);
  } else {
    if (targetedImage) targetedImage->setEnabled(true);
    if (coinsText) coinsText->setEnabled(true);
  }

  // The sparkles fly from the customer to the target bar, which pulses.
  if (GameObject* sparkles = shashkaParticles.get()) {
    // The original stays in the scene as a template and a copy does the flying. Without an end
    // point the copy stays in place for the flight time and is then destroyed.
    GameObject* copy = gameObject()->engine().instantiate(sparkles, sparkles->parent(), transform().position());
    copy->setActive(true);
    if (auto* effect = copy->getComponent<ParticleEffect>()) effect->play();
    const Vec3 end = endPointOfShashka ? endPointOfShashka->transform().position() : copy->transform().position();
    const Ref<GameObject> copyRef(copy), pulse(targetobjScale);
    Tweens::move(copy, end, kSparklesFlightSeconds).onComplete([copyRef, pulse] {
      if (copyRef) copyRef->engine().destroy(copyRef.get());
      if (!pulse.alive()) return;
      Tweens::scale(pulse.get(), kPulseScale, kPulseSeconds).ease(Ease::OutBack).onComplete([pulse] {
        if (pulse.alive()) Tweens::scale(pulse.get(), Vec3::one(), kPulseSeconds).ease(Ease::Linear);
      });
    });
  }

  // The coin text rises and fades, then waits at its rest place.
  if (Text* label = coinsText.get()) {
    Tweens::fade(label, 0, kCoinTextSeconds);
    const Ref<Text> text(label);
    // textPositions holds the top of the rise at 0 and the rest place at 1. If 0 is missing the
    // text goes to its rest place; if 1 is missing it returns to where it stands now.
    const Vec3 rest = positionOf(textPositions, 1, label->transform().position());
    Tweens::move(label->gameObject(), positionOf(textPositions, 0, rest), kCoinTextSeconds).onComplete([text, rest] {
      if (!text.alive()) return;
      text->setEnabled(false);
      text->setAlpha(1);
      text->transform().setPosition(rest);
    });
  }

  // The target icon hops to the target bar; then the customer pays.
  const Ref<Customer> self(this);
  GameObject* icon = targetedImage ? targetedImage->gameObject() : nullptr;
  if (!icon || positionsOfMoveTargetImages.size() < 3) {
    Log::error(str("Customer '", gameObject()->name(), "' has no target icon or hop points; it pays at once."));
    payReward();
    return;
  }
  const Ref<GameObject> iconRef(icon);
  // Points 1 and 2 are the hop and the target bar, and payReward returns the icon to point 0.
  // Payment therefore comes 0.2 + 0.4 = 0.6 s after collecting.
  const Vec3 hop = positionOf(positionsOfMoveTargetImages, 1, icon->transform().position());
  const Vec3 end = positionOf(positionsOfMoveTargetImages, 2, hop);
  Tweens::move(icon, hop, kTargetHopSeconds).onComplete([self, iconRef, end] {
    if (!iconRef.alive()) return;
    Tweens::move(iconRef.get(), end, kTargetFlightSeconds).onComplete([self] {
      if (self.alive()) self->payReward();
    });
  });
}

void Customer::payReward() {
  // The totals go to the manager now, while rewardOfItems, dishesServed and isAngery still
  // describe this visit; the next resetThing wipes them.
  if (customerManager) customerManager->getAndSetTargetesThing(rewardOfItems, dishesServed, isAngery);
  if (Image* icon = targetedImage.get()) {
    icon->setEnabled(false);
    Tweens::move(icon->gameObject(), positionOf(positionsOfMoveTargetImages, 0, icon->transform().position()),
                 kTargetReturnSeconds);
  }
  // An angry customer keeps its bubble and its mood here; quitCustomer closes the bubble later in
  // either case.
  if (!isAngery) {
    if (GameObject* box = orderBox.get()) {
      const Ref<GameObject> ref(box);
      bubbleTo(box, kBubbleClosed, [ref] {
        if (ref.alive()) ref->setActive(false);
      });
    }
    playAnimationOfCustomer(GameConstants::smileAnimCustomer);
  }
  happySound();
  invoke("quitCustomer", kQuitAfterPaymentSeconds);
}

void Customer::quitCustomer() {
  // Sent away before it reached its seat or opened its bubble: that arrival must not happen later.
  // (A customer that has already given up its seat is walking out; that walk is left alone.)
  if (customerStayPosition) {
    Tweens::kill(gameObject(), false);
    if (orderBox) Tweens::kill(orderBox.get(), false);
  }
  isWaiting = false;
  // Groups and icons are hidden one by one because loadOrders only switches on what the next order
  // needs and would otherwise leave old icons showing.
  for (const Ref<GameObject>& group : orders) {
    if (!group) continue;
    group->setActive(false);
    for (GameObject* icon : group->children()) icon->setActive(false);
  }
  offPatienceBar();

  const Ref<Customer> self(this);
  auto closed = [self] {
    if (!self.alive()) return;
    Customer& c = *self;
    if (GameObject* box = c.orderBox.get()) {
      for (GameObject* child : box->children())
        if (child->compareTag(kCoinPopTag)) child->engine().destroy(child);
      box->setActive(false);
    }
    c.playAnimationOfCustomer(GameConstants::moveAnimCustomer);
    CustomerStayPosition* seat = c.customerStayPosition.get();
    // No seat means the figure has already given it up, so a second quitCustomer stops here and
    // the manager is not asked for yet another customer.
    if (!seat) return;
    // The walking time is read first because sendNextCustomer drops the seat reference.
    const float walk = seat->timeToOutPosition;
    c.sendNextCustomer();
    GameObject* walker = c.gameObject();
    Tweens::move(walker, positionOf(c.positionsOfCustomer, 0, walker->transform().position()), walk).onComplete([self] {
      if (!self.alive()) return;
      Customer& gone = *self;
      // isSent stays set for the length of the walk. The figure is hidden before it is put at
      // point 1, so the jump to the place where its next walk starts is not seen.
      gone.isSent = false;
      gone.doOffAnimationOfCustomer();
      gone.gameObject()->setActive(false);
      setActive(gone.coinsParticles, false);
      gone.transform().setPosition(positionOf(gone.positionsOfCustomer, 1, gone.transform().position()));
    });
  };
  if (GameObject* box = orderBox.get())
    bubbleTo(box, kBubbleClosed, closed);
  else
    closed();
}

void Customer::sendNextCustomer() {
  // The seat is marked free before the manager is called, so it can be handed out in that same
  // call.
  if (CustomerStayPosition* seat = customerStayPosition.get()) seat->isOccupied = false;
  customerStayPosition.reset();
  orderID.clear();
  stopCountDown();
  if (customerManager) customerManager->sendNextCustomer();
}

// timeOfCustomer is rebuilt from totalTime because the dish count and the countdown both eat into
// it.
void Customer::resetThing() {
  rewardOfItems = 0;
  timeOfCustomer = static_cast<float>(totalTime);
  orderID.clear();
  isAngery = false;
  dishesServed = 0;
}

void Customer::resetCustomer() {
  stopCountDown();
  resetThing();
  // The visit ends now; a collection or a leave still pending belongs to it.
  cancelInvoke("collectReward");
  cancelInvoke("quitCustomer");
  // An idle figure has no visit to leave; one already walking out passes through quitCustomer
  // again and is stopped by the missing seat.
  if (isSent) quitCustomer();
}

void Customer::autoServePowerUpisActive() { isAutoServeOn = true; }

void Customer::doOffAnimationOfCustomer() {
  if (CustomerMoodAnimator* mood = moodAnimator()) mood->stopAnimations();
}

void Customer::SetCustomerToNormal() { playAnimationOfCustomer(GameConstants::normalAnimCustomer); }

// =====================================================================================================
// Patience and moods

void Customer::startCountDown() { timerCoroutineOfCustomer = startRoutine(startTimerOfCustomer()); }

// Clearing the handle makes a repeated call do nothing. The bar's own drain tween is left running;
// stopTimer ends both.
void Customer::stopCountDown() {
  if (timerCoroutineOfCustomer.isNull()) return;
  stopRoutine(timerCoroutineOfCustomer);
  timerCoroutineOfCustomer = {};
}

Routine Customer::startTimerOfCustomer() {
  // Half of the already reduced patience. With 15 s the ticks read 15, 14 and so on, and anger
  // comes at 7, the first value not above 7.5, 8 s in.
  const float halfTime = timeOfCustomer * 0.5f;
  if (GameObject* group = patienceBarGroup()) group->setActive(true);
  if (isAutoOn) co_return;  // frozen: the bar stays full and the customer never grows angry
  if (Image* bar = patienceBar.get()) Tweens::fill(bar, 0.0f, timeOfCustomer).ease(kPatienceDrainEase);

  for (bool first = true;; first = false) {
    // The bar runs on its own tween while timeOfCustomer drops in whole seconds, so a patience of
    // 6.67 s empties the bar at 6.67 s but runs out at the 7 s tick.
    if (!first) timeOfCustomer -= 1.0f;
    if (Image* bar = patienceBar.get()) {
      // With 20 s of patience the fill is about 0.51 after 4 s, 0.42 after 5 and 0.22 after 8, so
      // the bar turns orange at the 5 s tick and red at the 8 s tick, ahead of the anger at 10 s.
      const float fill = bar->fillAmount();
      if (fill < 0.25f) {
        playAnimationOfCustomer(GameConstants::sadAnimCustomer);
        bar->setSprite(patienceBarRed);
      } else if (fill < 0.5f) {
        playAnimationOfCustomer(GameConstants::waitingAnimCustomer);
        bar->setSprite(patienceBarOrange);
      } else {
        bar->setSprite(patienceBarGreen);
      }
    }
    if (timeOfCustomer <= halfTime) {
      // isAngery also marks that the sounds have played: without the test the angry voice would
      // start again at each tick of the second half.
      if (!isAngery) {
        angrySound();
        if (SoundManager* s = sound()) s->wrongPickSound(1);
      }
      isAngery = true;
      if (targetedImage) targetedImage->setEnabled(false);
    }
    if (timeOfCustomer <= 0) {
      const ItemsEconomy* economy = ItemsEconomy::instance.get();
      if (customerManager)
        customerManager->customerIsAngry(economy ? economy->customerAngryStatusNumber : kAngryCustomerSideTarget);
      angrySound();
      playAnimationOfCustomer(GameConstants::angryAnimCustomer);
      // The report may itself have ended the visit (an angry customer breaks the side target, and
      // every customer is sent away): then there is nothing left to collect.
      if (isWaiting) invoke("collectReward", kCollectAfterRunOutSeconds);
      co_return;
    }
    co_await seconds(1);
  }
}

void Customer::playAnimationOfCustomer(int animationNumber, bool) {
  CustomerMoodAnimator* mood = moodAnimator();
  if (!mood) return;
  switch (animationNumber) {
    case GameConstants::moveAnimCustomer:
    case GameConstants::hyAnimCustomer:
    case GameConstants::normalAnimCustomer:
      mood->PlayWalkAnimation();
      break;
    case GameConstants::smileAnimCustomer:
    case 5:
      mood->PlayHappyAnimation();
      break;
    case GameConstants::angryAnimCustomer:
      mood->PlayAngryAnimation();
      break;
    case GameConstants::waitingAnimCustomer:
      // The countdown asks for this mood every second while the fill is in range; once the flag is
      // set the request is ignored, so the animation is not restarted.
      if (isWaitPlayed) break;
      isWaitPlayed = true;
      mood->PlayWaitingAnimation();
      break;
    case GameConstants::sadAnimCustomer:
      if (isSadPlayed) break;
      isSadPlayed = true;
      mood->PlaySadAnimation();
      break;
    default:
      break;
  }
}

void Customer::giveCupCakeToCustomer(GameObject* cupCake) {
  if (SoundManager* s = sound()) s->sparckleSound(1);
  if (!cupCake) {
    refreshCustomer();
    return;
  }
  const Ref<Customer> self(this);
  const Ref<GameObject> cake(cupCake);
  Tweens::move(cupCake, transform().position(), kCupCakeFlightSeconds).onComplete([self, cake] {
    // The cake is destroyed on landing even if the customer is gone by then, so no picture is left
    // behind.
    if (cake) cake->engine().destroy(cake.get());
    if (self.alive()) self->refreshCustomer();
  });
}

void Customer::refreshCustomer() {
  // The countdown ends before the bar is refilled; otherwise a tick during those 0.2 s could find
  // the patience used up and report an angry customer.
  stopCountDown();
  Image* bar = patienceBar.get();
  const Ref<Customer> self(this);
  auto refilled = [self] {
    if (!self.alive()) return;
    Customer& c = *self;
    c.isAngery = false;
    if (c.targetedNumber == 2 && c.targetedImage) c.targetedImage->setEnabled(true);
    const GameManager* gm = c.customerManager ? c.customerManager->gameManager.get() : nullptr;
    // The whole level time comes back, without the cut for one or two dishes. The new countdown
    // takes its own half time from it, so the customer can grow angry again at half of the
    // refilled patience.
    c.timeOfCustomer = static_cast<float>(gm ? gm->targetLCustomerTime : c.totalTime);
    // Only a customer that still waits counts down again; one that has started to collect or leave
    // would otherwise run out later and be reported angry after it left.
    if (c.isWaiting && c.gameObject()->activeInHierarchy()) c.startCountDown();
  };
  if (!bar) {
    refilled();
    return;
  }
  // The drain is killed first, since two tweens on the same fill would pull it both ways.
  Tweens::kill(bar, false);
  Tweens::fill(bar, 1.0f, kPatienceRefillSeconds).onComplete(refilled);
}

void Customer::offPatienceBar() {
  if (GameObject* group = patienceBarGroup()) group->setActive(false);
  if (Image* bar = patienceBar.get()) {
    // Finishing a drain leaves the bar empty, so the fill is set to full after the kill; the
    // reverse order would start the next visit with an empty bar.
    Tweens::kill(bar, true);
    bar->setFillAmount(1);
  }
}

// Freezes the bar where it stands, which stopCountDown alone does not do. With no countdown handle
// it leaves the bar alone, so a refill in progress can finish.
void Customer::stopTimer() {
  if (timerCoroutineOfCustomer.isNull()) return;
  stopCountDown();
  if (patienceBar) Tweens::kill(patienceBar.get(), false);
}

// =====================================================================================================
// Voices

const std::string& Customer::figureTag() const {
  // A static string gives the returned reference something that outlives the call; the empty tag
  // matches no voice, so such a figure is silent.
  static const std::string kNone;
  return CustAnimation ? CustAnimation->tag() : kNone;
}

void Customer::SayHelloCustomerSound() {
  const CustomerVoice* v = voiceOf(figureTag());
  if (SoundManager* s = sound(); s && v) s->CustomerSayHelloSound(1, v->hello);
}

void Customer::happySound() {
  // Every paying customer counts, angry or not, whatever its voice.
  if (ItemsEconomy* economy = ItemsEconomy::instance.get()) economy->SET_GET_TOTAL_SERVERCUSTOMERS_OF_GAME(1);
  const CustomerVoice* v = voiceOf(figureTag());
  if (SoundManager* s = sound(); s && v) s->CustomerHappySound(1, v->happy);
}

void Customer::angrySound() {
  const CustomerVoice* v = voiceOf(figureTag());
  if (SoundManager* s = sound(); s && v) s->CustomerAngrySound(1, v->angry);
}

// =====================================================================================================
// Helpers

CustomerMoodAnimator* Customer::moodAnimator() const {
  return CustAnimation ? CustAnimation->getComponent<CustomerMoodAnimator>() : nullptr;
}

GameObject* Customer::patienceBarGroup() const {
  return patienceBar && patienceBar->gameObject() ? patienceBar->gameObject()->parent() : nullptr;
}

// An index past the slots, or an unset slot, gives null, and loadOrders skips that product.
GameObject* Customer::slot(size_t index) const { return index < orders.size() ? orders[index].get() : nullptr; }

}  // namespace zestoria
