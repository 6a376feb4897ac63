#include "serving/PattyPlate.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Tween.h"

namespace zestoria {
namespace {

// Where base and patty sit in the holder, and the drawing places of base, patty and lid.
constexpr Vec3 kBaseSpot{0, 8, 0};
constexpr Vec3 kPattySpot{0, 27, 0};
constexpr int kBaseIndex = 0, kPattyIndex = 2, kLidIndex = 5;

// The add-ons by their tag: how far each is raised over the patty spot and its drawing place.
struct TagRule {
  const char* tag;
  float raise;
  int siblingIndex;
};
constexpr TagRule kTagRules[] = {{"adon1", 22, 1}, {"adon3", 30, 3}, {"adon2", 25, 4}};

// The lid's heights are the base's world height times a factor; the deep drop of plates 2 and 3
// plays once per plate and level, after which their lid is set at a fixed height.
struct LidDrop {
  float rest;  // where the lid starts and comes back to
  float low;   // where the drop takes it first
  Vec3 pattySwell;  // the patty's swell once the lid has landed, and back
  float pattySeconds;
  Ease pattyIn, pattyOut;
  float holderBackSeconds;
};
constexpr LidDrop kNearDrop{0.7f, 0.25f, {1.1f, 1.1f, 1}, 1, Ease::InElastic, Ease::OutElastic, 0.7f};
constexpr LidDrop kDeepDrop{-1.8f, -5.25f, {1.05f, 1, 1}, 0.2f, Ease::InBack, Ease::OutBack, 0.2f};
constexpr float kSettledLidHeight = 5;  // plates 2 and 3 after their first drop: a world height
constexpr Vec3 kHolderWide{1.2f, 1, 1};
constexpr float kHolderWideSeconds = 0.7f;
constexpr float kLidHalfDropSeconds = 0.35f;

bool nearPlate(int n) { return n == 0 || n == 1; }
bool farPlate(int n) { return n == 2 || n == 3; }

}  // namespace

GameObject* PattyPlate::makePicture(const std::string& name, const std::string& sprite) {
  GameObject* picture = gameObject()->engine().createObject(gameObject()->name() + name, parentOfItems.get());
  Image* image = picture->addComponent<Image>(sprite);
  image->setNativeSize();
  image->setTapTarget(false);  // taps reach the plate
  return picture;
}

void PattyPlate::cookedItemLanded(GameObject* patty) {
  // The holder exists: placeCookedItem takes nothing without one.
  top = makePicture("Lid", image1);
  baseitem = makePicture("Base", image2);
  for (GameObject* part : {top.get(), baseitem.get(), patty}) part->transform().setLocalScale(Vec3::one());
  baseitem->transform().setLocalPosition(kBaseSpot);
  patty->transform().setLocalPosition(kPattySpot);
  baseitem->setSiblingIndex(kBaseIndex);
  patty->setSiblingIndex(kPattyIndex);
  top->setSiblingIndex(kLidIndex);
  if (BunTop) BunTop->setActive(false);
  if (BunBottom) BunBottom->setActive(false);
  dropLid(patty);
}

void PattyPlate::dropLid(GameObject* patty) {
  const Vec3 base = baseitem->transform().position();
  GameObject* lid = top.get();
  const LidDrop* drop = nullptr;
  if (nearPlate(plateNo)) {
    drop = &kNearDrop;
  } else if (farPlate(plateNo) && !isFirstBunAdded) {
    isFirstBunAdded = true;
    drop = &kDeepDrop;
  } else if (farPlate(plateNo)) {
    lid->transform().setPosition({base.x, kSettledLidHeight, base.z});
    return;
  } else {
    return;  // no plate number: the lid stays where it was made
  }
  GameObject* holder = parentOfItems.get();
  const LidDrop d = *drop;
  const float restY = base.y * d.rest;
  lid->transform().setPosition({base.x, restY, base.z});
  Tweens::scale(holder, kHolderWide, kHolderWideSeconds).ease(Ease::InBack);
  const Ref<GameObject> lidRef(lid), pattyRef(patty), holderRef(holder);
  Tweens::moveY(lid, base.y * d.low, kLidHalfDropSeconds).ease(Ease::InBack).onComplete([=] {
    if (!lidRef.alive()) return;
    // Landed: the patty swells and the holder narrows back, at the same moment.
    Tweens::moveY(lidRef.get(), restY, kLidHalfDropSeconds).ease(Ease::OutBack).onComplete([=] {
      if (pattyRef.alive())
        Tweens::scale(pattyRef.get(), d.pattySwell, d.pattySeconds).ease(d.pattyIn).onComplete([pattyRef, d] {
          if (pattyRef.alive()) Tweens::scale(pattyRef.get(), Vec3::one(), d.pattySeconds).ease(d.pattyOut);
        });
      if (holderRef.alive()) Tweens::scale(holderRef.get(), Vec3::one(), d.holderBackSeconds).ease(Ease::OutBack);
    });
  });
}

void PattyPlate::ownDrawOrder(GameObject* addOn) {
  for (const TagRule& rule : kTagRules) {
    if (!addOn->compareTag(rule.tag)) continue;
    Vec3 spot = addOn->transform().localPosition();
    spot.y += rule.raise;
    addOn->transform().setLocalPosition(spot);
    addOn->setSiblingIndex(rule.siblingIndex);
    break;
  }
  if (top) top->setSiblingIndex(kLidIndex);  // drawn above every add-on
}

void PattyPlate::beforeServingTap() {
  if (top && baseitem) settleLid();
}

// A lid still dropping stops where it is and is set where the drop would have left it, so the burger
// flies with its lid on.
void PattyPlate::settleLid() {
  GameObject* lid = top.get();
  Tweens::pause(lid);
  const Vec3 base = baseitem->transform().position();
  if (nearPlate(plateNo)) {
    lid->transform().setPosition({base.x, base.y * kNearDrop.rest, base.z});
  } else if (farPlate(plateNo) && !isFirstBunAddedAnim) {
    isFirstBunAddedAnim = true;
    lid->transform().setPosition({base.x, base.y * kDeepDrop.rest, base.z});
  } else if (farPlate(plateNo)) {
    lid->transform().setPosition({base.x, kSettledLidHeight, base.z});
  }
}

}  // namespace zestoria
