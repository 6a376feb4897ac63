/*
 * Reads, writes and removes files named by paths relative to one data folder. Each public
 * operation on a path first goes through resolve(), which checks the text of the path and then
 * where it really leads, and gives up when that yields nothing. Failures come back as false or an
 * empty optional, and the filesystem calls take an error code instead of throwing.
 */
#include "platform/LocalDataFiles.h"

#include <unistd.h>

#include <fstream>

#include "platform/Log.h"

namespace zestoria {
namespace fs = std::filesystem;

namespace {
// Compares whole path components, not characters: with root "/a/data", the path "/a/data2/x" fails
// at "data" against "data2", though it starts with the same letters. The root itself counts as
// inside.
bool inside(const fs::path& root, const fs::path& p) {
  auto r = root.begin(), q = p.begin();
  for (; r != root.end(); ++r, ++q) {
    if (r->empty()) continue;  // a trailing separator of the root
    if (q == p.end() || *r != *q) return false;
  }
  return true;
}
}  // namespace

LocalDataFiles::LocalDataFiles(fs::path folder) : folder_(std::move(folder)) {
  std::error_code ec;
  // Fixed to an absolute path now, so a later change of the working directory does not move the
  // data folder.
  if (folder_.is_relative()) folder_ = fs::absolute(folder_, ec);
}

std::optional<fs::path> LocalDataFiles::resolve(const std::string& relative) const {
  auto rel = checkedRelative(relative);
  if (!rel) return std::nullopt;
  const fs::path full = (*rel == ".") ? folder_ : folder_ / *rel;
  // A link inside the folder may point anywhere: what it resolves to must stay inside as well.
  std::error_code rootError, fullError;
  // The weak form accepts a path whose last parts do not exist yet, which a file or folder about
  // to be created needs. The root is resolved as well, since the data folder may itself be reached
  // through a link.
  const fs::path root = fs::weakly_canonical(folder_, rootError);
  const fs::path real = fs::weakly_canonical(full, fullError);
  if (rootError || fullError || !inside(root, real)) {
    Log::error("DataFiles: refusing '" + relative + "': it resolves outside the data folder");
    return std::nullopt;
  }
  // Returns the path as joined, not the resolved one, so remove() acts on a link and not on its
  // target.
  return full;
}

bool LocalDataFiles::folderExists(const std::string& relative) const {
  auto p = resolve(relative);
  std::error_code ec;
  return p && fs::is_directory(*p, ec);
}

bool LocalDataFiles::createFolder(const std::string& relative) {
  auto p = resolve(relative);
  if (!p) return false;
  std::error_code ec;
  fs::create_directories(*p, ec);
  // Asks for the end state because create_directories returns false when the folder was already
  // there, which is a success here.
  if (fs::is_directory(*p, ec)) return true;
  Log::error("DataFiles: cannot create the folder " + p->string());
  return false;
}

bool LocalDataFiles::fileExists(const std::string& relative) const {
  auto p = resolve(relative);
  std::error_code ec;
  return p && fs::is_regular_file(*p, ec);
}

bool LocalDataFiles::writeAllBytes(const std::string& relative, const std::vector<uint8_t>& bytes) {
  auto p = resolve(relative);
  if (!p) return false;
  std::error_code ec;
  if (fs::is_directory(*p, ec)) {
    Log::error("DataFiles: cannot write " + p->string() + ": it is a folder");
    return false;
  }
  // Written beside the file and then renamed over it, so a failure never leaves half a file.
  fs::path temp = *p;
  // The process id keeps two running games from writing the same temporary file. Staying in the
  // same folder keeps the rename within one filesystem.
  temp += ".part" + std::to_string(::getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Pushes buffered bytes out before the check, so a full disk is noticed here and not after the
    // rename has replaced the old file.
    out.flush();
    if (!out) {
      fs::remove(temp, ec);
      Log::error("DataFiles: cannot write " + p->string());
      return false;
    }
  }
  fs::rename(temp, *p, ec);
  if (ec) {
    fs::remove(temp, ec);
    Log::error("DataFiles: cannot replace " + p->string());
    return false;
  }
  return true;
}

std::optional<std::vector<uint8_t>> LocalDataFiles::readAllBytes(const std::string& relative) const {
  auto p = resolve(relative);
  if (!p) return std::nullopt;
  std::error_code ec;
  if (!fs::is_regular_file(*p, ec)) {
    Log::error("DataFiles: no file " + p->string());
    return std::nullopt;
  }
  std::ifstream in(*p, std::ios::binary);
  // The extra parentheses around the first argument stop this from being parsed as a function
  // declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    Log::error("DataFiles: cannot read " + p->string());
    return std::nullopt;
  }
  return bytes;
}

bool LocalDataFiles::remove(const std::string& relative) {
  auto p = resolve(relative);
  if (!p) return false;
  std::error_code ec;
  if (fs::is_directory(*p, ec)) {
    Log::error("DataFiles: not removing " + p->string() + ": it is a folder");
    return false;
  }
  fs::remove(*p, ec);
  if (ec) Log::error("DataFiles: cannot remove " + p->string());
  // Success means that nothing is left under the name, so removing a file that was not there
  // returns true. symlink_status looks at a link itself, so a link whose target is gone still
  // counts as present.
  return !fs::exists(fs::symlink_status(*p, ec));
}

}  // namespace zestoria
