#pragma once
#include <filesystem>
#include <fstream>

#include "platform/AnalyticsService.h"

namespace zestoria {

// The desktop's analytics: appends one JSON object per event to a file (normally
// <data dir>/analytics.jsonl), flushed at once so a crash loses no event:
//   {"name":"GDPR"}
//   {"name":"earn_virtual_currency","parameter":"coins","value":250}
//   {"name":"level_started","parameter":"Level","value":"146_1"}
// A file that cannot be written is reported once; the game goes on without analytics.
class LocalAnalytics final : public AnalyticsService {
 public:
  explicit LocalAnalytics(std::filesystem::path file);

  void logEvent(const std::string& name) override;
  void logEvent(const std::string& name, const std::string& parameter, const std::string& value) override;
  void logEvent(const std::string& name, const std::string& parameter, int64_t value) override;

  const std::filesystem::path& file() const { return file_; }

 private:
  void append(const std::string& line);

  std::filesystem::path file_;
  std::ofstream out_;
  bool failed_ = false;
};

}  // namespace zestoria
