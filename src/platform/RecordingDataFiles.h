#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/DataFiles.h"

namespace zestoria {

// Test backend: a data folder in memory. Keeps every call in order ("createFolder DLC",
// "write DLC/a.bundle 12", "read DLC/a.bundle", "remove DLC/a.bundle", "refused ../x"), with paths in normal form.
class RecordingDataFiles final : public DataFiles {
 public:
  std::filesystem::path dataFolder() const override { return "/recorded-data"; }
  bool folderExists(const std::string& relative) const override;
  bool createFolder(const std::string& relative) override;
  bool fileExists(const std::string& relative) const override;
  bool writeAllBytes(const std::string& relative, const std::vector<uint8_t>& bytes) override;
  std::optional<std::vector<uint8_t>> readAllBytes(const std::string& relative) const override;
  bool remove(const std::string& relative) override;

  mutable std::vector<std::string> calls;
  std::map<std::string, std::vector<uint8_t>> files;  // by normal relative path
  std::set<std::string> folders{"."};

 private:
  std::optional<std::string> checked(const std::string& what, const std::string& relative) const;
};

}  // namespace zestoria
