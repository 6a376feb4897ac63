#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zestoria {

// A moment kept in the preference store as decimal text: milliseconds of local wall-clock time
// counted from 1 January of the year 1 (WallClock::localMillisSinceYearOne). Differences between
// two of them are taken on these 64-bit values.
class StoredTimeStamp final {
 public:
  StoredTimeStamp() = delete;

  // The whole decimal number the text holds (an optional leading minus, digits only), or nothing.
  static std::optional<int64_t> parse(std::string_view text);
  // The time stored under key, or defaultText's when the key is absent. Stored text that is not a
  // whole number counts as defaultText, with a log line naming the key.
  static int64_t read(const std::string& key, const std::string& defaultText);
  static void write(const std::string& key, int64_t millis);
};

}  // namespace zestoria
