/*
 * Turns scene JSON into engine values and picks the part of a data file that a scene uses. The
 * single-value readers return nothing for an absent node without a word, and log before doing so
 * for one of the wrong kind, so one fallback at the call covers both. Wiring code loads its
 * section here, then walks the section's objects to match each node with the object built from it.
 */
#include "scenes/SceneData.h"

#include "platform/SceneBundles.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SpriteRegistry.h"

namespace zestoria {

std::optional<Vec3> readVector(const JsonNode& node) {
  if (!node.valid()) return std::nullopt;
  // A lone number fills all three axes: 0.5 reads as (0.5, 0.5, 0.5), handy for a uniform scale.
  if (node.isNumber()) {
    const float v = static_cast<float>(*node.asDouble());
    return Vec3::all(v);
  }
  if (!node.isArray() || node.count() < 2 || node.count() > 3) {
    Log::error(str("Scene data: ", node.path(), " is not [x, y] or [x, y, z]."));
    return std::nullopt;
  }
  // Two entries leave z at 0: [40, 12] reads as (40, 12, 0).
  float v[3] = {0, 0, 0};
  for (size_t i = 0; i < node.count(); ++i) {
    auto d = node.at(i).asDouble();
    if (!d) {
      Log::error(str("Scene data: ", node.at(i).path(), " is not a number."));
      return std::nullopt;
    }
    v[i] = static_cast<float>(*d);
  }
  return Vec3{v[0], v[1], v[2]};
}

std::optional<Color> readColor(const JsonNode& node) {
  if (!node.valid()) return std::nullopt;
  Color c;
  if (auto text = node.asText(); text && SpriteRegistry::parseColor(*text, c)) return c;
  Log::error(str("Scene data: ", node.path(), " is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"."));
  return std::nullopt;
}

std::optional<bool> readBool(const JsonNode& node) {
  if (!node.valid()) return std::nullopt;
  if (auto b = node.asBool()) return b;
  Log::error(str("Scene data: ", node.path(), " is not true or false."));
  return std::nullopt;
}

std::optional<std::string> readText(const JsonNode& node) {
  if (!node.valid()) return std::nullopt;
  if (auto t = node.asText()) return t;
  Log::error(str("Scene data: ", node.path(), " is not a text."));
  return std::nullopt;
}

std::vector<std::string> readTexts(const JsonNode& node) {
  std::vector<std::string> out;
  if (!node.valid()) return out;
  if (!node.isArray()) {
    Log::error(str("Scene data: ", node.path(), " is not a list of texts."));
    return out;
  }
  // A bad entry keeps its place as "" instead of being dropped, because callers match texts to
  // objects or tiers by position.
  for (size_t i = 0; i < node.count(); ++i) out.push_back(readText(node.at(i)).value_or(""));
  return out;
}

std::vector<std::string> readTierSprites(const JsonNode& node, const std::string& file, const std::string& what) {
  constexpr size_t kTiers = 3;
  std::vector<std::string> sprites = readTexts(node);
  if (sprites.size() != kTiers) {
    Log::error(str("Restaurant scene: ", file, "'s ", what, " needs ", kTiers, " sprites, has ", sprites.size(), "."));
    // Callers get exactly three entries: {a} becomes {a, a, a}, {a, b, c, d} becomes {a, b, c},
    // and an empty list becomes three empty names.
    sprites.resize(kTiers, sprites.empty() ? std::string() : sprites.back());
  }
  return sprites;
}

Image* image(GameObject* object) {
  Image* img = object->getComponent<Image>();
  return img ? img : object->addComponent<Image>();
}

ScenePartData loadScenePartData(const std::string& resource, const std::string& sceneName) {
  ScenePartData data;
  data.doc = Resources::loadJson(resource);
  if (!data.doc || !data.doc->root().isObject()) return data;
  data.root = data.doc->root();
  const JsonNode scenes = data.root.member("scenes");
  data.section = scenes.member(sceneName);
  // Followed one step only, and the named section replaces this one whole: members written beside
  // "like" are not merged in.
  if (auto like = data.section.member("like").asText()) data.section = scenes.member(*like);
  // A loaded download bundle that gives this scene's section replaces the built-in one.
  if (JsonNode fromBundle = SceneBundles::section(sceneName, resource); fromBundle.isObject()) data.section = fromBundle;
  return data;
}

// Visits a parent before its children. The objects a "row" generates have no nodes of their own,
// so they are not visited.
void forEachAddedObject(const JsonNode& node, const std::function<void(const JsonNode&)>& visit) {
  if (node.isArray() || (node.isObject() && !node.hasMember("name"))) {  // a list, or the parent map
    for (size_t i = 0; i < node.count(); ++i) forEachAddedObject(node.at(i), visit);
    return;
  }
  if (!node.isObject()) return;
  visit(node);
  forEachAddedObject(node.member("children"), visit);
}

}  // namespace zestoria
