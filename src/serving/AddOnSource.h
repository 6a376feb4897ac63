#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace zestoria {

class GameObject;
class TappingItems;

// The steps every add-on source family (the vegetable and the sauce sources) takes the same way:
// showing itself for the level, taking its pictures by the stored tiers, and making a portion, a
// copy of the source that shows the add-on's plate picture and takes no taps.
class AddOnSource {
 public:
  using PictureLists = std::array<const std::vector<std::string>*, 3>;  // by dish tier

  // Shown when "UnlockItemWithName_" + the object's name reads 1 or the scene unlocks it by default;
  // the first showing in the whole game also plays its unlock effect and sound. `stand` (may be
  // null) shows with the source. False when the source is hidden. `firstShowing` (may be null) is run
  // at that first showing, before the source shows.
  static bool showForLevel(TappingItems& source, GameObject* stand, const std::function<void()>& firstShowing = {});
  // The plate picture is entry `ownTier` of the list for `dishTier`, the counter picture entry
  // `ownTier` of `raw`; a short list keeps the picture there was, with a log line.
  static void takeTierPictures(TappingItems& source, const char* member, const PictureLists& plates, int dishTier,
                               int ownTier, const std::vector<std::string>& raw, std::string& platePicture);
  // The copy, hung under the source where it stands and upright, showing `platePicture`, its unlock
  // effect hidden. `isPortion` tells an earlier portion still under the source, which is no part of
  // the copy.
  static GameObject* copyForPortion(TappingItems& source, const std::string& platePicture,
                                    bool (*isPortion)(const GameObject&));
  // The copy at full scale and its picture's own size, taking no taps on itself or its pictures.
  static void finishPortion(GameObject* copy);
  // The portion path of the families with nothing between the copy and its finish (the sauces and the
  // sweets): the hint closed, the copy made and finished. Null when no copy could be made.
  static GameObject* plainPortion(TappingItems& source, const std::string& platePicture,
                                  bool (*isPortion)(const GameObject&));
  // A portion whose source has no manager could never be taken: it would stay on the source for
  // good, so it is dropped with a log line.
  static void dropUnrouted(TappingItems& source, GameObject* copy, const char* family, const char* manager);
};

}  // namespace zestoria
