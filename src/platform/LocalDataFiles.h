#pragma once
#include "platform/DataFiles.h"

namespace zestoria {

// Files on disk under the data folder (<data dir>). Besides the check of the path itself, the
// resolved file (symbolic links followed) must still lie inside the folder.
class LocalDataFiles final : public DataFiles {
 public:
  explicit LocalDataFiles(std::filesystem::path folder);

  std::filesystem::path dataFolder() const override { return folder_; }
  bool folderExists(const std::string& relative) const override;
  bool createFolder(const std::string& relative) override;
  bool fileExists(const std::string& relative) const override;
  bool writeAllBytes(const std::string& relative, const std::vector<uint8_t>& bytes) override;
  std::optional<std::vector<uint8_t>> readAllBytes(const std::string& relative) const override;
  bool remove(const std::string& relative) override;

 private:
  // The absolute path of a relative one, or nothing (logged) when it does not stay inside.
  std::optional<std::filesystem::path> resolve(const std::string& relative) const;

  std::filesystem::path folder_;
};

}  // namespace zestoria
