/*
 * Turns two parts of the menu's designer data into live objects: named lists of points become
 * PointPath objects, and entries of a component list add components to objects that the tree
 * already holds. For an entry, buildMenuDecorations looks up the component name in a table of
 * attach functions and calls the match with the object, the entry and the reader. Entries that
 * cannot be resolved are skipped, so one bad entry does not stop the rest.
 */
#include "scenes/MenuDecorations.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "menus/BalloonFlight.h"
#include "menus/BeeMovement.h"
#include "menus/FlipCharacter.h"
#include "menus/FlyingBloons.h"
#include "menus/LocalizationManager.h"
#include "menus/LocalizedTextRecommend.h"
#include "menus/MoveBeeGolden.h"
#include "menus/MoveBees.h"
#include "menus/PathGeneratorBazier.h"
#include "menus/StreamVideo.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/PointPath.h"
#include "platform/Resources.h"
#include "rewards/AchievmentAndLeaderBoard.h"
#include "rewards/achievementManager.h"
#include "scenes/SceneData.h"
#include "scenes/SceneObjectReader.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

using Attach = std::function<void(GameObject*, const JsonNode&, SceneObjectReader&)>;

// Makes the attach function for a component that takes no fields from the data; the entry and the
// reader are ignored.
template <typename T>
Attach plain() {
  return [](GameObject* object, const JsonNode&, SceneObjectReader&) { object->addComponent<T>(); };
}

// Gives null when the node holds no name or the reader finds no such object. The attach functions
// below store that null as it is.
GameObject* objectNamed(const JsonNode& node, SceneObjectReader& reader) {
  auto name = readText(node);
  return name ? reader.find(*name) : nullptr;
}

void attachStreamVideo(GameObject* object, const JsonNode& entry, SceneObjectReader& reader) {
  auto* video = object->addComponent<StreamVideo>();
  // The picture comes from the same object, so the layout must put an Image on it for this field
  // to be set.
  video->image = object->getComponent<Image>();
  video->loadingImage = objectNamed(entry.member("loadingImage"), reader);
  video->videoToPlay = readText(entry.member("videoToPlay")).value_or("");
  if (auto sounds = Resources::loadJson("sounds"))
    video->videoSound = sounds->root().member(SoundManager::kSplashVideoEntry).asText().value_or("");
  // A missing clip is reported, but the component stays attached, so the picture side of the
  // splash does not depend on the sound.
  if (video->videoSound.empty())
    Log::error(str(reader.logLabel(), ": sounds.json names no '", SoundManager::kSplashVideoEntry, "' clip; the splash is silent."));
}

void attachBeeMovement(GameObject* object, const JsonNode& entry, SceneObjectReader&) {
  auto* bee = object->addComponent<BeeMovement>();
  // The number is written only when the data gives one; otherwise the component keeps its default.
  // The speed, rise and seconds fields below follow the same rule.
  if (auto number = entry.member("birdNumber").asInt()) bee->birdNumber = *number;
}

void attachPathMover(GameObject* object, const JsonNode& entry, SceneObjectReader& reader) {
  auto* mover = object->addComponent<PathGeneratorBazier>();
  mover->movingObject = objectNamed(entry.member("movingObject"), reader);
  // Waypoints keep the order of the data, and names that are not found are left out: four names
  // with one unknown give three waypoints.
  for (const std::string& name : readTexts(entry.member("waypoints")))
    if (GameObject* point = reader.find(name)) mover->waypoints.emplace_back(point);
  if (auto speed = entry.member("speed").asDouble()) mover->speed = static_cast<float>(*speed);
}

void attachBalloons(GameObject* object, const JsonNode& entry, SceneObjectReader& reader) {
  auto* balloons = object->addComponent<FlyingBloons>();
  balloons->baloon1 = objectNamed(entry.member("baloon1"), reader);
  balloons->baloon2 = objectNamed(entry.member("baloon2"), reader);
}

void attachBalloonFlight(GameObject* object, const JsonNode& entry, SceneObjectReader&) {
  auto* flight = object->addComponent<BalloonFlight>();
  if (auto rise = readVector(entry.member("rise"))) flight->rise = *rise;
  if (auto seconds = entry.member("seconds").asDouble()) flight->seconds = static_cast<float>(*seconds);
}

// A picture per language, by language index: a list of another length would show the wrong one.
void attachRecommend(GameObject* object, const JsonNode& entry, SceneObjectReader& reader) {
  auto* badge = object->addComponent<LocalizedTextRecommend>();
  badge->recommended = readTexts(entry.member("recommended"));
  if (badge->recommended.size() != LocalizationManager::languages().size())
    Log::error(str(reader.logLabel(), ": ", entry.path(), " lists ", badge->recommended.size(),
                   " pictures, not one for each of the ", LocalizationManager::languages().size(), " languages."));
}

// The table is built on the first call and then shared. The lookup compares iterators from
// separate calls, which works because the same static map is returned each time.
const std::map<std::string, Attach>& attachers() {
  static const std::map<std::string, Attach> kAttachers = {
      {"StreamVideo", attachStreamVideo},
      {"MoveBees", plain<MoveBees>()},
      {"MoveBeeGolden", plain<MoveBeeGolden>()},
      {"BeeMovement", attachBeeMovement},
      {"PathGeneratorBazier", attachPathMover},
      {"FlipCharacter", plain<FlipCharacter>()},
      {"FlyingBloons", attachBalloons},
      {"BalloonFlight", attachBalloonFlight},
      {"LocalizedTextRecommend", attachRecommend},
      {"achievementManager", plain<achievementManager>()},
      {"AchievmentAndLeaderBoard", plain<AchievmentAndLeaderBoard>()},
  };
  return kAttachers;
}

}  // namespace

void buildPaths(SceneObjectReader& reader, const JsonNode& paths, const std::string& holderName) {
  // Without data nothing is made, not even the empty holder.
  if (!paths.valid()) return;
  GameObject* holder = reader.create(holderName, nullptr);
  for (size_t i = 0; i < paths.count(); ++i) {
    const JsonNode list = paths.at(i);
    auto* path = reader.create(list.memberName(), holder)->addComponent<PointPath>();
    for (size_t p = 0; p < list.count(); ++p)
      if (auto point = readVector(list.at(p))) path->points.push_back(*point);
    // The count shows whether points were dropped: five entries with one bad one leave four
    // points, and 4 != 5 is logged. The array test is separate because an object with good points
    // as members would pass the count.
    if (path->points.size() != list.count() || !list.isArray())
      Log::error(str(reader.logLabel(), ": ", list.path(), " is not a list of points; the path keeps the good ones."));
  }
}

void buildMenuDecorations(SceneObjectReader& reader, const JsonNode& root) {
  buildPaths(reader, root.member("paths"), "MenuPaths");
  const JsonNode entries = root.member("components");
  for (size_t i = 0; i < entries.count(); ++i) {
    const JsonNode entry = entries.at(i);
    auto component = readText(entry.member("component"));
    // An entry without a component name takes the same path as one with an unknown name: both end
    // at end() and are logged.
    auto it = component ? attachers().find(*component) : attachers().end();
    if (it == attachers().end()) {
      Log::error(str(reader.logLabel(), ": ", entry.path(), " names no component this scene can attach."));
      continue;
    }
    // The object is looked up after the component name is accepted; when it is not found the entry
    // is passed over.
    if (GameObject* object = objectNamed(entry.member("object"), reader)) it->second(object, entry, reader);
  }
}

}  // namespace zestoria
