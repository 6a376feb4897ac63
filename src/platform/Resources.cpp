/*
 * Finds text resources in one assets folder and reads them whole. The folder is worked out on
 * first use and then kept. loadJson goes through loadText, and that through locate, so the name
 * checks cover every load and a missing resource comes back as an empty result.
 */
#include "platform/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/Log.h"

namespace zestoria {
namespace fs = std::filesystem;

namespace {
// A static inside a function is built on first use, so the path is ready even for calls made
// during static initialisation.
fs::path& configured() {
  static fs::path p;
  return p;
}

fs::path executableDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

fs::path findDefault() {
  std::error_code ec;
  // The environment variable wins over the search and is taken as given, without checking that the
  // folder exists.
  if (const char* env = std::getenv("ZESTORIA_ASSETS"); env && *env) return env;
  const fs::path exe = executableDir();
  for (const fs::path& candidate : {exe / "assets", exe / ".." / "share" / "zestoria" / "assets"})
    if (!exe.empty() && fs::is_directory(candidate, ec)) return fs::weakly_canonical(candidate, ec);
#ifdef ZESTORIA_SOURCE_ASSETS
  return ZESTORIA_SOURCE_ASSETS;
#else
  return "assets";
#endif
}
}  // namespace

void Resources::setAssetsDir(fs::path dir) { configured() = std::move(dir); }

const fs::path& Resources::assetsDir() {
  // Setting an empty path makes the next call search again.
  if (configured().empty()) configured() = findDefault();
  return configured();
}

std::optional<fs::path> Resources::locate(const std::string& name) {
  // Joining a path that starts with a slash would replace the assets folder altogether. The ".."
  // test is on plain text, so "a..b" is refused too.
  if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return std::nullopt;
  std::error_code ec;
  for (const std::string& candidate : {name, name + ".json", name + ".txt"}) {
    fs::path p = assetsDir() / candidate;
    if (fs::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::loadText(const std::string& name) {
  auto path = locate(name);
  if (!path) {
    Log::error(str("Resources: no resource named '", name, "' in ", assetsDir().string()));
    return std::nullopt;
  }
  std::ifstream in(*path, std::ios::binary);
  if (!in) {
    Log::error(str("Resources: cannot read ", path->string()));
    return std::nullopt;
  }
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::optional<JsonDocument> Resources::loadJson(const std::string& name) {
  auto text = loadText(name);
  if (!text) return std::nullopt;
  return JsonDocument::parse(*text, name);
}

}  // namespace zestoria
