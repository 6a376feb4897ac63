#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Json.h"

namespace zestoria {

// Text resources by name from the assets folder: "GameData" is assets/GameData.json.
class Resources {
 public:
  // Folder searched first; the default is found next to the executable or in the source tree.
  static void setAssetsDir(std::filesystem::path dir);
  static const std::filesystem::path& assetsDir();
  // The path of a resource by name: the name itself, or with ".json" or ".txt" appended.
  static std::optional<std::filesystem::path> locate(const std::string& name);
  // Logs and returns nothing when the resource is missing or unreadable.
  static std::optional<std::string> loadText(const std::string& name);
  static std::optional<JsonDocument> loadJson(const std::string& name);
};

}  // namespace zestoria
