#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace zestoria {

// Downloaded restaurant scenes. A bundle is one JSON file of our own:
//   {"bundle": "seafood", "scenes": {"SeaFood": {"restaurant": {...}, "kitchen": {...}, ...}}}
// naming its scenes with, per scene, its sections of the five scene data files (restaurant,
// customers, kitchen, serving, drinks). While a bundle is loaded, the restaurant builder takes the
// sections it gives from it instead of assets/. A manifest is {"AssetBundleManifest": {name: hash}}
// with a 32-digit hexadecimal content hash per bundle name.
//
// A bundle is used only when the SHA-256 of its bytes equals the one pinned for its name in the
// settings ("bundleSha256." + name): every bundle is ours and known when the game is built, so
// anything else is refused before it is cached, written or loaded.
class SceneBundle {
 public:
  const std::string& name() const { return name_; }
  const std::vector<std::string>& sceneNames() const { return scenes_; }
  // "scenes/<Scene>.scene" per scene, in the bundle's order.
  std::vector<std::string> scenePaths() const;
  // The section of one data file ("restaurant", "scenes/kitchen", "kitchen.json"), or invalid.
  JsonNode section(const std::string& scene, const std::string& file) const;

 private:
  friend class SceneBundles;
  std::string name_;
  std::vector<std::string> scenes_;
  std::optional<JsonDocument> doc_;
};

class SceneBundles {
 public:
  static constexpr const char* kPinSettingPrefix = "bundleSha256.";
  static constexpr const char* kFolder = "DLC";
  static constexpr const char* kCacheFolder = "DLC/cache";
  // The language key shown to the player when a bundle is refused.
  static constexpr const char* kRefusedMessage = "This Download Could Not Be Verified";

  // Lower-case hexadecimal SHA-256 of the bytes.
  static std::string sha256Hex(const std::vector<uint8_t>& bytes);
  // Empty when the bytes are the pinned bundle of that name; else why not (also logged).
  static std::string verify(const std::string& name, const std::vector<uint8_t>& bytes);

  // The scenes a bundle may name (the build's registered scenes).
  static void setKnownScenes(std::set<std::string> scenes);
  // Verifies, parses and loads a bundle; null (logged, with why in *refusal) when it is not pinned,
  // not ours, not readable, or names a scene the build does not have.
  static std::shared_ptr<const SceneBundle> load(const std::string& name, const std::vector<uint8_t>& bytes,
                                                 std::string* refusal = nullptr);
  static void unload(const std::shared_ptr<const SceneBundle>& bundle);
  static void unloadAll();
  static bool isLoaded(const std::shared_ptr<const SceneBundle>& bundle);
  // The section of the latest loaded bundle that names the scene and gives that file, or invalid.
  static JsonNode section(const std::string& scene, const std::string& file);

  // The bundles of a manifest by name; nothing (logged) when it is not one.
  static std::optional<std::map<std::string, std::string>> parseManifest(const std::vector<uint8_t>& bytes);
  // A 32-digit hash text in lower case; empty or bad text gives the all-zero hash.
  static std::string hashText(const std::string& text);

  // A file name from a downloaded address: the last segment of its part before "?", taken only
  // when it is letters, digits, ".", "_" and "-", not "." or "..": nothing otherwise.
  static std::optional<std::string> fileNameOf(const std::string& address);
  static std::string withoutExtension(const std::string& fileName);

  // The download cache in the data folder, keyed by name and hash ("DLC/cache/<name>_<hash>").
  static std::optional<std::vector<uint8_t>> cached(const std::string& name, const std::string& hash);
  static bool storeInCache(const std::string& name, const std::string& hash, const std::vector<uint8_t>& bytes);
};

}  // namespace zestoria
