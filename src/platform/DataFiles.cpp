/*
 * Turns a relative path into normal form or refuses it, working on the text alone, so the path
 * need not exist.
 */
#include "platform/DataFiles.h"

#include "platform/Log.h"

namespace zestoria {
namespace fs = std::filesystem;

std::optional<fs::path> DataFiles::checkedRelative(const std::string& relative) {
  const char* why = nullptr;
  fs::path normal;
  if (relative.empty()) {
    why = "an empty path";
  } else if (relative.find('\0') != std::string::npos) {
    why = "a NUL in the path";
  } else {
    const fs::path p(relative);
    // On Windows "C:x" is not absolute yet has a root name, so all three tests are needed.
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) {
      why = "an absolute path";
    } else {
      // Normalising first lets "a/../b" pass as "b", while "a/../../b" becomes "../b" and is
      // refused.
      normal = p.lexically_normal();
      if (normal.empty()) normal = ".";
      if (!normal.empty() && *normal.begin() == "..") why = "a path that leaves the data folder";
    }
  }
  if (why) {
    Log::error("DataFiles: refusing '" + relative + "': " + why);
    return std::nullopt;
  }
  // "a/" normalises to "a/" with an empty last element; the folder is meant.
  if (!normal.has_filename() && normal.has_parent_path()) normal = normal.parent_path();
  return normal;
}

}  // namespace zestoria
