#include "services/CustomAnalytics.h"

#include <charconv>
#include <exception>
#include <optional>

#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Services.h"

namespace zestoria {
namespace {
// The stored consent answer: 0 not asked, 1 declined, 2 accepted.
const std::string kConsentKey = "ConsentValue";
constexpr int kConsentAccepted = 2;
// Levels above this are the buffet tables, reported under one event name with the level as parameter.
constexpr int kLastCampaignLevel = 145;
const std::string kBuffetLevelParameter = "Level";

// Runs send only with consent, and turns any failure inside into a log line.
template <typename Send>
void guarded(Send&& send) {
  try {
    if (CustomAnalytics::getConsentValue() != kConsentAccepted) {
      Log::info("Analytics: Cant LogEvent: Consent is Not Given...");
      return;
    }
    send();
  } catch (const std::exception& e) {
    Log::error(str("Analytics: Error in Analytics: ", e.what()));
  } catch (...) {
    Log::error("Analytics: Error in Analytics: unknown failure");
  }
}

std::optional<int> parseLevel(const std::string& level) {
  int value = 0;
  const char* end = level.data() + level.size();
  auto [p, ec] = std::from_chars(level.data(), end, value);
  if (level.empty() || ec != std::errc() || p != end) return std::nullopt;
  return value;
}
}  // namespace

// The three level events differ only in their names.
struct CustomAnalytics::LevelEvent {
  const char* name;     // "level_started": the buffet form, and the campaign form's prefix
  const char* summary;  // "logLevelStarted": the closing debug line
};

int CustomAnalytics::getConsentValue() {
  // Only an accepted answer is kept: any other (1, 0, or a stray stored value) is read again.
  if (ConsentValue != kConsentAccepted) ConsentValue = Prefs::getInt(kConsentKey, 0);
  return ConsentValue;
}

void CustomAnalytics::logDesignEvent(const std::string& eventName) {
  guarded([&] {
    Services::analytics().logEvent(eventName);
    Log::info("Analytics: " + eventName);
  });
}

void CustomAnalytics::logLevelStarted(const std::string& level, const std::string& levelNo) {
  sendLevelEvent({"level_started", "logLevelStarted"}, level, levelNo);
}

void CustomAnalytics::logLevelFailed(const std::string& level, const std::string& levelNo) {
  sendLevelEvent({"level_failed", "logLevelFailed"}, level, levelNo);
}

void CustomAnalytics::logLevelCompleted(const std::string& level, const std::string& levelNo) {
  sendLevelEvent({"level_completed", "logLevelCompleted"}, level, levelNo);
}

void CustomAnalytics::sendLevelEvent(const LevelEvent& event, const std::string& level, const std::string& levelNo) {
  guarded([&] {
    const std::optional<int> number = parseLevel(level);
    if (!number) {
      // The bonus-level end reports "bonus_level_": no level number, so no event.
      Log::error(str("Analytics: Error in Analytics: level '", level, "' is not a whole number"));
      return;
    }
    const std::string base = event.name;
    if (*number <= kLastCampaignLevel) {
      const std::string name = base + "_" + level + "_" + levelNo;
      Services::analytics().logEvent(name);
      Log::info("Analytics: " + name);
    } else {
      Services::analytics().logEvent(base, kBuffetLevelParameter, level + "_" + levelNo);
    }
    Log::info(str("Analytics: ", event.summary, ":", level, ":", levelNo));
  });
}

void CustomAnalytics::earn_virtual_currency(const std::string& currency, int64_t amount) {
  sendCurrency("earn_virtual_currency", currency, amount);
}

void CustomAnalytics::spent_virtual_currency(const std::string& currency, int64_t amount) {
  sendCurrency("spend_virtual_currency", currency, amount);
}

void CustomAnalytics::sendCurrency(const char* eventName, const std::string& currency, int64_t amount) {
  guarded([&] {
    Services::analytics().logEvent(eventName, currency, amount);
    Log::info(str("Analytics: ", eventName, " ", currency, " ", amount));
  });
}

void CustomAnalytics::upgrade_item(const std::string& name, const std::string& details) {
  guarded([&] {
    Services::analytics().logEvent("item_updrade", name, details);
    Log::info(str("Analytics: item_updrade ", name, " ", details));
  });
}

}  // namespace zestoria
