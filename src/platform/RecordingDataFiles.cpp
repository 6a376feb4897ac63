/*
 * Imitates a data folder with a map of files and a set of folders. Each path is checked and put in
 * normal form before it is used as a key, so different spellings of one path reach the same entry.
 * Calls are logged before their outcome is known, so failed ones appear too.
 */
#include "platform/RecordingDataFiles.h"

#include "platform/Log.h"

namespace zestoria {

// Gives nothing for a refused path, which is logged as it was passed in, since it has no normal
// form.
std::optional<std::string> RecordingDataFiles::checked(const std::string& what, const std::string& relative) const {
  auto rel = checkedRelative(relative);
  if (!rel) {
    calls.push_back("refused " + relative);
    return std::nullopt;
  }
  calls.push_back(what + " " + rel->generic_string());
  return rel->generic_string();
}

bool RecordingDataFiles::folderExists(const std::string& relative) const {
  auto p = checked("folderExists", relative);
  return p && folders.count(*p) != 0;
}

bool RecordingDataFiles::createFolder(const std::string& relative) {
  auto p = checked("createFolder", relative);
  if (!p) return false;
  if (files.count(*p)) return false;
  // Adds the folder and its parents: a/b/c adds a/b/c, a/b and a. The loop relies on a relative
  // path, because the parent of a root is the root itself and never becomes empty.
  for (std::filesystem::path f = *p; !f.empty(); f = f.parent_path()) folders.insert(f.generic_string());
  return true;
}

bool RecordingDataFiles::fileExists(const std::string& relative) const {
  auto p = checked("fileExists", relative);
  return p && files.count(*p) != 0;
}

bool RecordingDataFiles::writeAllBytes(const std::string& relative, const std::vector<uint8_t>& bytes) {
  auto rel = checkedRelative(relative);
  if (!rel) {
    calls.push_back("refused " + relative);
    return false;
  }
  const std::string p = rel->generic_string();
  calls.push_back("write " + p + " " + std::to_string(bytes.size()));
  // A top-level file has no parent path, so it is looked up under the dot entry that folders
  // starts with. Writing x/a.bin fails until x has been created.
  const std::string parent = rel->has_parent_path() ? rel->parent_path().generic_string() : ".";
  if (folders.count(p) || !folders.count(parent)) {
    Log::error("DataFiles: cannot write " + p);
    return false;
  }
  files[p] = bytes;
  return true;
}

std::optional<std::vector<uint8_t>> RecordingDataFiles::readAllBytes(const std::string& relative) const {
  auto p = checked("read", relative);
  if (!p) return std::nullopt;
  auto it = files.find(*p);
  if (it == files.end()) {
    Log::error("DataFiles: no file " + *p);
    return std::nullopt;
  }
  return it->second;
}

bool RecordingDataFiles::remove(const std::string& relative) {
  auto p = checked("remove", relative);
  // Folders are not removed here, but a file that does not exist counts as removed and gives true.
  if (!p || folders.count(*p)) return false;
  files.erase(*p);
  return true;
}

}  // namespace zestoria
