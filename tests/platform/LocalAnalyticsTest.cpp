/*
 * Checks that each logged event is appended to a file as one JSON object on a line of its own. Two
 * loggers write to the same path in turn, and the lines are read back and compared.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/Json.h"
#include "platform/LocalAnalytics.h"
#include "platform/Log.h"

namespace zestoria::test {
namespace {
namespace fs = std::filesystem;

std::vector<std::string> lines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

TEST(LocalAnalyticsTest, AppendsOneJsonObjectPerEvent) {
  Log::setQuiet(true);
  const fs::path dir = fs::temp_directory_path() / ("zestoria-analytics-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // Neither folder exists at this point, so the logger has to create both.
  const fs::path file = dir / "nested" / "analytics.jsonl";
  {
    LocalAnalytics analytics(file);
    analytics.logEvent("GDPR");
    analytics.logEvent("earn_virtual_currency", "coins", int64_t{250});
  }
  {
    LocalAnalytics again(file);  // a later run adds to the same file
    again.logEvent("level_started", "Level", "146_1");
    // An unescaped line break would split this event and give five lines instead of four. The byte
    // \xff is not valid UTF-8, yet the line must still parse as JSON.
    again.logEvent("quote \"and\"\nnewline", "p", std::string("bad \xff byte"));
  }
  const auto got = lines(file);
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0], R"({"name":"GDPR"})");
  EXPECT_EQ(got[1], R"({"name":"earn_virtual_currency","parameter":"coins","value":250})");
  EXPECT_EQ(got[2], R"({"name":"level_started","parameter":"Level","value":"146_1"})");
  auto odd = JsonDocument::parse(got[3]);
  ASSERT_TRUE(odd.has_value()) << got[3];
  EXPECT_EQ(odd->root().member("name").asText(), "quote \"and\"\nnewline");

  LogCapture log;
  // Both events fail to be written, but the log gains a single line.
  LocalAnalytics blocked(dir / "nested" / "analytics.jsonl" / "x");  // a file stands where a folder must be
  blocked.logEvent("a");
  blocked.logEvent("b");
  EXPECT_EQ(log.lines().size(), 1u) << "a file that cannot be written is reported once";
  fs::remove_all(dir);
  Log::setQuiet(false);
}

}  // namespace
}  // namespace zestoria::test
