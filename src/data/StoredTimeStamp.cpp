/*
 * Turns stored preference text into 64-bit times and back; the decimal text that write stores is a
 * form that parse accepts.
 */
#include "data/StoredTimeStamp.h"

#include <charconv>

#include "platform/Log.h"
#include "platform/Prefs.h"

namespace zestoria {

std::optional<int64_t> StoredTimeStamp::parse(std::string_view text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, value);
  // Trailing characters fail too: "12x" stops from_chars at the x, so p is not end. A value
  // outside 64 bits sets ec.
  if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
  return value;
}

int64_t StoredTimeStamp::read(const std::string& key, const std::string& defaultText) {
  const std::string text = Prefs::getString(key, defaultText);
  if (const std::optional<int64_t> value = parse(text)) return *value;
  Log::error(str("The stored time '", text, "' under \"", key, "\" is not a whole number; counted as ", defaultText,
                 "."));
  // A default that is itself unreadable ends as 0.
  return parse(defaultText).value_or(0);
}

void StoredTimeStamp::write(const std::string& key, int64_t millis) { Prefs::setString(key, std::to_string(millis)); }

}  // namespace zestoria
