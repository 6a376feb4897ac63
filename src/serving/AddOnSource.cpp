/*
 * Shows an add-on source for a level, gives it its pictures and makes the portions copied from it.
 * No state is kept here: the functions work on the source passed in, the caller's plate picture
 * string and the stored settings. takeTierPictures writes the plate picture name into that string,
 * and the portion functions put the same name on each copy. A copy goes through copyForPortion
 * before finishPortion, because its native size depends on the sprite set in the first step.
 */
#include "serving/AddOnSource.h"

#include "cooking/TappingItems.h"
#include "data/GameConstants.h"
#include "level/Tutorial.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/ParticleEffect.h"
#include "platform/Prefs.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

// Walks the whole tree below the object, since a copied source brings along every child image, and
// one left as a tap target at any depth could still catch taps.
void stopTaps(GameObject* object) {
  for (Image* image : object->getComponents<Image>()) image->setTapTarget(false);
  for (GameObject* child : object->children()) stopTaps(child);
}

}  // namespace

bool AddOnSource::showForLevel(TappingItems& source, GameObject* stand, const std::function<void()>& firstShowing) {
  GameObject* self = source.gameObject();
  const std::string key = GameConstants::unlockItemsStatus + self->name();
  if (!source.byDefaultUnlock && Prefs::getInt(key, 0) != 1) {
    // A hidden source returns before the stand is touched, so the stand keeps whatever state it
    // had.
    self->setActive(false);
    return false;
  }
  // The key is stored at once, so the effect and the sound come once in the whole game.
  const std::string shownKey = key + GameConstants::unlockItemsStatusParticles;
  if (Prefs::getInt(shownKey, 0) == 0) {
    Prefs::setInt(shownKey, 1);
    if (GameObject* particles = source.unlockParticles.get()) {
      particles->setActive(true);
      if (auto* effect = particles->getComponent<ParticleEffect>()) effect->play();
    }
    if (SoundManager::instance) SoundManager::instance->upgradeItemSound(1);
    if (firstShowing) firstShowing();
  }
  self->setActive(true);
  if (stand) stand->setActive(true);
  return true;
}

void AddOnSource::takeTierPictures(TappingItems& source, const char* member, const PictureLists& plates, int dishTier,
                                   int ownTier, const std::vector<std::string>& raw, std::string& platePicture) {
  const std::string& name = source.gameObject()->name();
  // A negative tier turns into a huge unsigned number, fails both bounds checks below and so keeps
  // the old pictures. With two entries, tier 1 takes the last one and tier 2 only logs.
  const auto entry = static_cast<size_t>(ownTier);
  // dishTier is used unchecked: it must be 0, 1 or 2, and that slot must point to a list.
  const std::vector<std::string>& list = *plates[static_cast<size_t>(dishTier)];
  if (entry < list.size())
    platePicture = list[entry];
  else
    Log::error(str("AddOnSource: '", name, "' (", member, ") has no plate picture ", ownTier, " for dish tier ",
                   dishTier, "; its portions keep '", platePicture, "'."));
  Image* picture = source.getComponent<Image>();
  // Checked apart from the plate list, so one picture can change while the other is kept.
  if (entry < raw.size() && picture)
    picture->setSprite(raw[entry]);
  else
    Log::error(str("AddOnSource: '", name, "' (", member, ") has no counter picture ", ownTier,
                   "; it keeps its picture."));
}

GameObject* AddOnSource::copyForPortion(TappingItems& source, const std::string& platePicture,
                                        bool (*isPortion)(const GameObject&)) {
  GameObject* self = source.gameObject();
  // The portion hangs under the source, where it stands, until a plate takes it or the routing
  // destroys it.
  GameObject* copy = self->engine().instantiate(self, self, self->transform().position());
  if (!copy) return nullptr;
  // An earlier portion still under the source (the routing neither took nor destroyed it) is no part
  // of this one; without this every portion would carry all the earlier ones.
  for (GameObject* child : copy->children())
    if (isPortion(*child)) self->engine().destroy(child);
  // The angles are local, so zero means no turn relative to the source the copy hangs under.
  copy->transform().setLocalEulerAngles({0, 0, 0});
  if (Image* picture = copy->getComponent<Image>()) picture->setSprite(platePicture);
  auto* portion = copy->getComponent<TappingItems>();
  if (portion && portion->unlockParticles) portion->unlockParticles->setActive(false);
  return copy;
}

void AddOnSource::finishPortion(GameObject* copy) {
  copy->transform().setLocalScale(Vec3::one());
  if (Image* picture = copy->getComponent<Image>()) picture->setNativeSize();
  stopTaps(copy);
}

GameObject* AddOnSource::plainPortion(TappingItems& source, const std::string& platePicture,
                                      bool (*isPortion)(const GameObject&)) {
  // The hint closes before the copy is attempted, so it is gone even when null is returned.
  if (Tutorial::instance.alive()) Tutorial::instance->offTutorial();
  GameObject* copy = copyForPortion(source, platePicture, isPortion);
  if (copy) finishPortion(copy);
  return copy;
}

// The copy must not be null: its own engine is what destroys it.
void AddOnSource::dropUnrouted(TappingItems& source, GameObject* copy, const char* family, const char* manager) {
  Log::error(str(family, ": '", source.gameObject()->name(), "' has no ", manager, "; its portion is dropped."));
  copy->engine().destroy(copy);
}

}  // namespace zestoria
