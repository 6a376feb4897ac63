/*
 * Checks how a 64-bit time stamp is kept as text in a preference. The parse table needs no engine,
 * while the store test runs on the engine fixture and goes through Prefs in both directions: what
 * write leaves there, and what read makes of good, absent and broken text.
 */
#include <gtest/gtest.h>

#include <optional>

#include "data/StoredTimeStamp.h"
#include "platform/EngineFixture.h"
#include "platform/Prefs.h"

namespace zestoria::test {
namespace {

TEST(StoredTimeStampTest, OnlyAWholeDecimalNumberParses) {
  struct Case {
    const char* text;
    std::optional<int64_t> value;
  };
  const Case cases[] = {
      {"63871862400000", 63'871'862'400'000}, {"120", 120}, {"-5", -5},  {"0", 0},
      {"", std::nullopt},    {" 12", std::nullopt},  {"12 ", std::nullopt}, {"+12", std::nullopt},
      {"1.5", std::nullopt}, {"12ab", std::nullopt}, {"99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StoredTimeStamp::parse(c.text), c.value);
  }
}

class StoredTimeStampStoreTest : public EngineTest {};

TEST_F(StoredTimeStampStoreTest, AbsentOrBrokenTextCountsAsTheDefault) {
  EXPECT_EQ(StoredTimeStamp::read("when", "120"), 120);
  StoredTimeStamp::write("when", 63'871'862'400'123);
  EXPECT_EQ(Prefs::getString("when"), "63871862400123");
  EXPECT_EQ(StoredTimeStamp::read("when", "120"), 63'871'862'400'123);
  Prefs::setString("when", "tomorrow");
  // Starts only after the good reads, so the quoted key must come from reading "tomorrow".
  LogCapture log;
  EXPECT_EQ(StoredTimeStamp::read("when", "120"), 120);
  EXPECT_TRUE(log.contains("\"when\""));
}

}  // namespace
}  // namespace zestoria::test
