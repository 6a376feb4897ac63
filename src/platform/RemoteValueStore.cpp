/*
 * Keeps values as text in three layers and converts them when read. A successful fetch fills the
 * waiting layer, activate moves that over the active one, and reads look in the active layer
 * first, then in the defaults. The last-fetch record follows the fetch calls alone; activate does
 * not touch it.
 */
#include "platform/RemoteValueStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/Log.h"

namespace zestoria {
namespace {

std::optional<int64_t> parseWhole(const std::string& text) {
  int64_t v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  // The whole text must be consumed, so "12.5", "12abc" and empty text are refused, and a number
  // beyond 64 bits is an error instead of wrapping.
  if (ec != std::errc() || p != end) return std::nullopt;
  return v;
}

std::optional<double> parseNumber(const std::string& text) {
  double v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  // from_chars also accepts "inf" and "nan"; they are refused here so that callers get finite
  // numbers.
  if (ec != std::errc() || p != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

std::string RemoteValueStore::textOf(const RemoteValuesService::Value& value) {
  if (const auto* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  const double d = std::get<double>(value);
  char buffer[64];
  auto [p, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);  // shortest form that reads back the same
  return ec == std::errc() ? std::string(buffer, p) : std::string("0");
}

void RemoteValueStore::setDefaults(const RemoteValuesService::Defaults& defaults) {
  // The new defaults replace the old set as a whole, so a key left out of them is forgotten.
  defaults_.clear();
  for (const auto& [key, value] : defaults) defaults_[key] = textOf(value);
}

void RemoteValueStore::fetchStarted() {
  last_.status = RemoteValuesService::FetchStatus::Pending;
  last_.reason = RemoteValuesService::FailureReason::None;
  last_.message.clear();
}

void RemoteValueStore::fetchSucceeded(Values values, int64_t fetchTimeMillis) {
  // Values still waiting from an earlier fetch are replaced, not merged.
  fetched_ = std::move(values);
  last_.status = RemoteValuesService::FetchStatus::Success;
  last_.reason = RemoteValuesService::FailureReason::None;
  last_.message.clear();
  last_.fetchTimeMillis = fetchTimeMillis;
  last_.throttleEndMillis = 0;
}

void RemoteValueStore::fetchFailed(RemoteValuesService::FailureReason reason, std::string message,
                                   int64_t throttleEndMillis) {
  // The values of the last successful fetch (and its time) stay as they were.
  last_.status = RemoteValuesService::FetchStatus::Failure;
  last_.reason = reason;
  last_.message = std::move(message);
  last_.throttleEndMillis = reason == RemoteValuesService::FailureReason::Throttled ? throttleEndMillis : 0;
}

bool RemoteValueStore::activate() {
  if (!fetched_) return false;
  // A key missing from the new values falls back to its default, since the active set is replaced
  // whole. The reset is needed because a moved-from optional still counts as holding a value, and
  // the next activate would return true again.
  active_ = std::move(*fetched_);
  fetched_.reset();
  return true;
}

std::optional<std::string> RemoteValueStore::find(const std::string& key) const {
  if (auto it = active_.find(key); it != active_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return std::nullopt;
}

int64_t RemoteValueStore::getInt(const std::string& key) const {
  auto text = find(key);
  if (!text) return 0;
  // Whole numbers go first because a double has 53 bits of precision: 9007199254740993 would read
  // as 9007199254740992.
  if (auto whole = parseWhole(*text)) return *whole;
  if (auto number = parseNumber(*text)) {
    // A fraction is cut off toward zero, as the remote service converts it.
    constexpr double kLimit = 9.2e18;
    // Converting a double outside the int64_t range is undefined, so the limit sits just below the
    // type's maximum of about 9.22e18. "20.7" reads as 20 and "1e30" as 9.2e18.
    return static_cast<int64_t>(std::clamp(*number, -kLimit, kLimit));
  }
  if (*text == "true") return 1;
  if (*text == "false") return 0;
  Log::warning(str("RemoteValues: '", key, "' is '", *text, "', not a number; read as 0"));
  return 0;
}

double RemoteValueStore::getDouble(const std::string& key) const {
  auto text = find(key);
  if (!text) return 0;
  if (auto number = parseNumber(*text)) return *number;
  if (*text == "true") return 1;
  if (*text == "false") return 0;
  Log::warning(str("RemoteValues: '", key, "' is '", *text, "', not a number; read as 0"));
  return 0;
}

std::string RemoteValueStore::getText(const std::string& key) const { return find(key).value_or(std::string()); }

}  // namespace zestoria
