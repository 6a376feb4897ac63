#pragma once
#include <string>

namespace zestoria {

class JsonNode;
class SceneObjectReader;

// The menu scene's named point paths ("paths": name -> list of points) and the components that
// designer data puts on its objects ("components": a list of {"object", "component", fields}): the
// splash video, the map's moving decorations and the achievement and profile records. Objects are
// found through the reader, so the tree must be built first.
// Each path of a list (name -> points) is an object of its name holding its points, under one root
// of holderName that draws nothing.
void buildPaths(SceneObjectReader& reader, const JsonNode& paths, const std::string& holderName);
void buildMenuDecorations(SceneObjectReader& reader, const JsonNode& root);

}  // namespace zestoria
