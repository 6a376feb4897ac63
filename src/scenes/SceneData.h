#pragma once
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

// The object's Image, added when it has none.
Image* image(GameObject* object);

}  // namespace zestoria
