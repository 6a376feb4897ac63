/*
 * Turns a tap on a mixing source into one finished portion. clickOnItem raises isMixing and calls
 * startMixing, which each kind defines: AdOn4_3 plays a timed cross-fade first, while AdOn4_4 goes
 * straight on. Both lower the flag and end in makeMixedPortion, which prices a copy and routes it
 * to the sauce manager. upgradeItem prepares the pictures and the duration that the timed mix
 * uses.
 */
#include "serving/MixingSauce.h"

#include "level/Tutorial.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "serving/AddOnSource.h"
#include "serving/AdOn4_3.h"
#include "serving/AdOn4_4.h"
#include "serving/SauceManager.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

constexpr float kSlowMix = 2.0f;  // own tier 0
constexpr float kFastMix = 1.0f;  // own tiers 1 and 2

Image* pictureOf(GameObject* object) { return object ? object->getComponent<Image>() : nullptr; }

void setClip(GameObject* mixer, bool on) {
  if (!mixer) return;
  if (Animator* clip = mixer->getComponent<Animator>()) clip->setEnabled(on);
}

}  // namespace

void MixingSauce::upgradeItem() {
  Sauce::upgradeItem();
  const int tier = ownTier();
  const std::vector<std::string>& from = tier == 2 ? mixAnimation3 : tier == 1 ? mixAnimation2 : mixAnimation1;
  // The loop runs over the slots already in mixAnimation, so extra tier pictures are ignored. With
  // three slots and two tier pictures, slots 0 and 1 change and slot 2 keeps its old one.
  for (size_t i = 0; i < mixAnimation.size(); ++i) {
    if (i < from.size())
      mixAnimation[i] = from[i];
    else
      Log::error(str("MixingSauce: '", gameObject()->name(), "' has no mixing picture ", i, " for tier ", tier,
                     "; it keeps '", mixAnimation[i], "'."));
  }
  time = tier == 0 ? kSlowMix : kFastMix;
}

void MixingSauce::clickOnItem() {
  if (!isClickable || isMixing) return;
  // Raised before startMixing, because a kind may finish inside that call; raising it afterwards
  // would leave the source blocked.
  isMixing = true;
  if (Tutorial::instance.alive()) Tutorial::instance->offTutorial();
  startMixing();
}

void MixingSauce::makeMixedPortion() {
  GameObject* copy = AddOnSource::copyForPortion(*this, saucePlateImage, [](const GameObject&) { return true; });
  if (!copy) return;
  cloneObject = copy;
  AddOnSource::finishPortion(copy);
  setPrice(copy);
  if (sauceManager)
    sauceManager->clickOnSauce(copy);
  else
    AddOnSource::dropUnrouted(*this, copy, "Sauce", "sauce manager");
}

void AdOn4_3::startMixing() {
  // Gives null for a missing picture, so that part keeps the sprite it has.
  auto entry = [this](size_t i) -> const std::string* { return i < mixAnimation.size() ? &mixAnimation[i] : nullptr; };
  Image* bowl = getComponent<Image>();
  Image* sauce = pictureOf(mixSauce.get());
  if (bowl && entry(0)) bowl->setSprite(*entry(0));
  if (sauce && entry(1)) sauce->setSprite(*entry(1));
  if (Image* tool = pictureOf(mixer.get()); tool && entry(2)) tool->setSprite(*entry(2));

  SoundManager* sound = SoundManager::instance.get();
  if (isInstantCookOn) {
    time = 0;  // until the next tier refresh
    if (sound) sound->sparckleSound(1);
  } else if (sound) {
    sound->choppingSound(1);
  }

  if (mixer) mixer->setActive(true);
  setClip(mixer.get(), true);
  if (sauce) Tweens::fade(sauce, 1, time);
  if (!bowl) {
    // Without a picture of its own the bowl has no fade to end the mix on: end it at once.
    Log::error(str("MixingSauce: '", gameObject()->name(), "' has no picture; the mix ends at once."));
    isMixing = false;
    makeMixedPortion();
    return;
  }
  // The source may be destroyed during a fade, so the callbacks hold a Ref and check it before
  // touching any member.
  const Ref<AdOn4_3> self(this);
  Tweens::fade(bowl, 0, time).onComplete([self] {
    if (!self.alive()) return;
    self->isMixing = false;
    setClip(self->mixer.get(), false);
    // Transparent again, so that the next mix can fade the layer in from nothing.
    if (Image* layer = pictureOf(self->mixSauce.get())) layer->setAlpha(0);
    if (self->mixer) self->mixer->setActive(false);
    Image* picture = self->getComponent<Image>();
    Tweens::fade(picture, 1, 0).onComplete([self] {
      if (self.alive()) self->makeMixedPortion();
    });
  });
}

void AdOn4_4::startMixing() {
  isMixing = false;
  makeMixedPortion();
}

}  // namespace zestoria
