#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zestoria {

// Files in the application's data folder (downloads, the analytics log). Every path is relative to
// that folder and must stay inside it: an absolute path, or one whose ".." steps climb out of the
// folder, is refused with a log line and the operation fails.
class DataFiles {
 public:
  virtual ~DataFiles() = default;

  virtual std::filesystem::path dataFolder() const = 0;
  virtual bool folderExists(const std::string& relative) const = 0;
  // Creates the folder and any missing parents; true when it exists afterwards.
  virtual bool createFolder(const std::string& relative) = 0;
  virtual bool fileExists(const std::string& relative) const = 0;
  // Replaces the file as a whole: a failed write leaves the old content. The folder must exist.
  virtual bool writeAllBytes(const std::string& relative, const std::vector<uint8_t>& bytes) = 0;
  virtual std::optional<std::vector<uint8_t>> readAllBytes(const std::string& relative) const = 0;
  // Removes a file (never a folder); true when no such file is left.
  virtual bool remove(const std::string& relative) = 0;

  // The path in normal form ("DLC/a.bundle"; "." is the folder itself), or nothing, logged, when it
  // is empty, absolute, holds a NUL, or leaves the folder.
  static std::optional<std::filesystem::path> checkedRelative(const std::string& relative);
};

}  // namespace zestoria
