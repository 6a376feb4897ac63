#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "platform/Math.h"

namespace zestoria {

class GameObject;
class Image;

// Readers of scene designer data. A malformed value is logged with its place in the file and gives
// nothing, so the caller keeps its fallback.
std::optional<Vec3> readVector(const JsonNode& node);  // [x, y], [x, y, z], or one number for all three
std::optional<Color> readColor(const JsonNode& node);  // "#RRGGBB" or "#RRGGBBAA"
std::optional<bool> readBool(const JsonNode& node);
std::optional<std::string> readText(const JsonNode& node);
std::vector<std::string> readTexts(const JsonNode& node);  // a list of texts; a bad entry reads ""

// Three sprites, one per tier (the base tier first). A list of another length is logged, naming the
// data file and the field ("desserts.json", "cakeMaker.cakeImages"), and cut or padded with its last
// entry.
std::vector<std::string> readTierSprites(const JsonNode& node, const std::string& file, const std::string& what);

// The object's Image, added when it has none.
Image* image(GameObject* object);

// One scene's part of a per-part data file: the whole document and the scene's own section, or the
// section it names with "like". Both nodes are invalid when the file is missing or not an object
// (the builder logs that when it builds the file's objects).
struct ScenePartData {
  std::optional<JsonDocument> doc;
  JsonNode root, section;
};
ScenePartData loadScenePartData(const std::string& resource, const std::string& sceneName);

// Every object node of a scene's "add" map (parent name -> list of objects) and of their children, in
// data order, which is scene order. A node is an object with a "name".
void forEachAddedObject(const JsonNode& add, const std::function<void(const JsonNode&)>& visit);

}  // namespace zestoria
