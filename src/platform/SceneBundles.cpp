/*
 * Admits downloaded scene data into the game and answers lookups from it. load checks the bytes
 * against the pinned digest, parses them, tests each scene name against the known set, and only
 * then adds the bundle to one shared registry. section searches that registry from the newest
 * bundle back. The manifest, address and cache helpers work on names and bytes alone and never
 * touch the registry. setKnownScenes has to run before load, because the set starts empty and an
 * unknown scene refuses the whole bundle.
 */
#include "platform/SceneBundles.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>

#include "platform/Log.h"
#include "platform/Services.h"

namespace zestoria {
namespace {

struct Registry {
  std::set<std::string> knownScenes;
  std::vector<std::shared_ptr<const SceneBundle>> loaded;  // in load order
};

// Built on first use, so it is ready even when a static initialiser elsewhere calls in.
Registry& registry() {
  static Registry r;
  return r;
}

// "scenes/kitchen", "kitchen.json" and "kitchen" all name the kitchen file's section.
std::string fileStem(std::string file) {
  // The folder goes first, so that a dot in a folder name cannot cut the text: "v1.2/kitchen.json"
  // becomes "kitchen.json", then "kitchen". The cut is at the first dot, so "a.b.json" gives "a".
  if (auto slash = file.rfind('/'); slash != std::string::npos) file.erase(0, slash + 1);
  if (auto dot = file.find('.'); dot != std::string::npos) file.resize(dot);
  return file;
}

bool isHex(const std::string& text, size_t digits) {
  return text.size() == digits &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Returns the reason so that verify can log and return in one statement; refusal may be null.
std::string refuse(std::string* refusal, const std::string& why) {
  Log::error("Scene bundles: " + why);
  if (refusal) *refusal = why;
  return why;
}

}  // namespace

std::vector<std::string> SceneBundle::scenePaths() const {
  std::vector<std::string> paths;
  for (const std::string& scene : scenes_) paths.push_back("scenes/" + scene + ".scene");
  return paths;
}

JsonNode SceneBundle::section(const std::string& scene, const std::string& file) const {
  // A bundle gets its document only at the end of a successful load; without one the answer is a
  // default node.
  if (!doc_) return {};
  return doc_->root().member("scenes").member(scene).member(fileStem(file));
}

std::string SceneBundles::sha256Hex(const std::vector<uint8_t>& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // EVP_Digest returns 1 on success and sets length, which is 32 bytes for SHA-256 and so 64
  // digits of text.
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
    Log::error("Scene bundles: the SHA-256 could not be worked out");
    return "";
  }
  static const char* kDigits = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: the byte 0xA3 is written "a3".
    text += kDigits[digest[i] >> 4];
    text += kDigits[digest[i] & 15];
  }
  return text;
}

std::string SceneBundles::verify(const std::string& name, const std::vector<uint8_t>& bytes) {
  // sha256Hex writes lower case, so a pin typed in upper case would not match without this.
  const std::string pinned = lower(Services::application().setting(kPinSettingPrefix + name));
  // A missing or malformed pin stops here, before any hashing. It also means the empty text of a
  // failed digest cannot equal a pin.
  if (!isHex(pinned, 64))
    return refuse(nullptr, "no SHA-256 is pinned for the bundle '" + name + "'; it is not used");
  const std::string actual = sha256Hex(bytes);
  if (actual != pinned)
    return refuse(nullptr, "the bundle '" + name + "' (" + std::to_string(bytes.size()) + " bytes, SHA-256 " + actual +
                               ") is not the pinned one; it is not used");
  return "";
}

void SceneBundles::setKnownScenes(std::set<std::string> scenes) { registry().knownScenes = std::move(scenes); }

std::shared_ptr<const SceneBundle> SceneBundles::load(const std::string& name, const std::vector<uint8_t>& bytes,
                                                      std::string* refusal) {
  // verify has already logged the reason, so it is only copied here; going through refuse would
  // log it twice.
  if (std::string why = verify(name, bytes); !why.empty()) {
    if (refusal) *refusal = why;
    return nullptr;
  }
  auto doc = JsonDocument::parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                 "bundle " + name);
  const JsonNode scenes = doc ? doc->root().member("scenes") : JsonNode{};
  if (!scenes.isObject() || scenes.count() == 0) {
    refuse(refusal, "the bundle '" + name + "' names no scenes");
    return nullptr;
  }
  auto bundle = std::make_shared<SceneBundle>();
  bundle->name_ = name;
  // All or nothing: the bundle joins the registry after this loop, so one bad scene leaves the
  // registry as it was.
  for (size_t i = 0; i < scenes.count(); ++i) {
    const std::string& scene = scenes.at(i).memberName();
    if (!registry().knownScenes.count(scene) || !scenes.at(i).isObject()) {
      refuse(refusal, "the bundle '" + name + "' names the scene '" + scene + "', which this build does not have");
      return nullptr;
    }
    bundle->scenes_.push_back(scene);
  }
  bundle->doc_ = std::move(doc);
  // The position matters: section prefers later entries. Loading the same bytes twice adds two
  // separate bundles, each needing its own unload.
  registry().loaded.push_back(bundle);
  Log::info("Scene bundles: loaded '" + name + "'");
  return bundle;
}

// Matches by pointer, not by name, and does nothing for a bundle that is not loaded. Other holders
// of the pointer keep the bundle alive after it leaves the registry.
void SceneBundles::unload(const std::shared_ptr<const SceneBundle>& bundle) {
  auto& loaded = registry().loaded;
  loaded.erase(std::remove(loaded.begin(), loaded.end(), bundle), loaded.end());
}

void SceneBundles::unloadAll() { registry().loaded.clear(); }

bool SceneBundles::isLoaded(const std::shared_ptr<const SceneBundle>& bundle) {
  const auto& loaded = registry().loaded;
  return bundle && std::find(loaded.begin(), loaded.end(), bundle) != loaded.end();
}

JsonNode SceneBundles::section(const std::string& scene, const std::string& file) {
  const auto& loaded = registry().loaded;
  // Newest first, file by file: if the latest bundle has the scene but no "kitchen" section, an
  // older bundle may still supply it.
  for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
    JsonNode node = (*it)->section(scene, file);
    if (node.isObject()) return node;
  }
  return {};
}

std::optional<std::map<std::string, std::string>> SceneBundles::parseManifest(const std::vector<uint8_t>& bytes) {
  auto doc = JsonDocument::parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                 "bundle manifest");
  const JsonNode table = doc ? doc->root().member("AssetBundleManifest") : JsonNode{};
  if (!table.isObject()) {
    Log::error("Scene bundles: the manifest holds no 'AssetBundleManifest' table");
    return std::nullopt;
  }
  std::map<std::string, std::string> hashes;
  // A value that is not text is treated like empty text, and a repeated name keeps its last hash.
  for (size_t i = 0; i < table.count(); ++i)
    hashes[table.at(i).memberName()] = hashText(table.at(i).asText().value_or(""));
  return hashes;
}

std::string SceneBundles::hashText(const std::string& text) {
  // Either letter case is accepted and folded to lower, so the same hash gives the same cache file
  // name. Empty text passes without a log line; other bad text is logged.
  if (isHex(text, 32)) return lower(text);
  if (!text.empty()) Log::error("Scene bundles: '" + text + "' is not a 32-digit hash; the all-zero hash is used");
  return std::string(32, '0');
}

std::optional<std::string> SceneBundles::fileNameOf(const std::string& address) {
  // The query is cut before the last slash is sought, so "x/sea.json?from=a/b" gives "sea.json"
  // and not "b". Without a "?" find returns npos and substr keeps the whole address.
  std::string part = address.substr(0, address.find('?'));
  const size_t slash = part.rfind('/');
  std::string name = slash == std::string::npos ? part : part.substr(slash + 1);
  // "." and ".." pass the character test below, so they are ruled out by name.
  const bool plain = !name.empty() && name != "." && name != ".." &&
                     std::all_of(name.begin(), name.end(), [](unsigned char c) {
                       return std::isalnum(c) != 0 || c == '.' || c == '_' || c == '-';
                     });
  if (!plain) {
    Log::error("Scene bundles: the address '" + address + "' gives no usable file name");
    return std::nullopt;
  }
  return name;
}

// Only the last extension goes: "a.tar.gz" becomes "a.tar". A leading dot is part of the name, so
// ".cache" stays whole.
std::string SceneBundles::withoutExtension(const std::string& fileName) {
  const size_t dot = fileName.rfind('.');
  return dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

namespace {
std::optional<std::string> cacheFile(const std::string& name, const std::string& hash) {
  // Reducing the name to one plain segment keeps the path inside the cache folder, whatever
  // folders the name carried.
  auto safe = SceneBundles::fileNameOf(name);
  if (!safe) return std::nullopt;
  return std::string(SceneBundles::kCacheFolder) + "/" + *safe + "_" + SceneBundles::hashText(hash);
}
}  // namespace

// The bytes come back as stored, with no digest check here; load makes that check when they are
// used.
std::optional<std::vector<uint8_t>> SceneBundles::cached(const std::string& name, const std::string& hash) {
  auto file = cacheFile(name, hash);
  if (!file || !Services::dataFiles().fileExists(*file)) return std::nullopt;
  return Services::dataFiles().readAllBytes(*file);
}

bool SceneBundles::storeInCache(const std::string& name, const std::string& hash, const std::vector<uint8_t>& bytes) {
  auto file = cacheFile(name, hash);
  // The order counts: the folder must exist before the write, and the first failure ends the chain
  // with false.
  return file && Services::dataFiles().createFolder(kCacheFolder) && Services::dataFiles().writeAllBytes(*file, bytes);
}

}  // namespace zestoria
