#pragma once
#include <cstdint>
#include <string>

namespace zestoria {

// The game's only door to the analytics service. Every operation sends only while the player has
// accepted the privacy consent (stored "ConsentValue" 2), writes a debug line, and never lets a
// failure of the service reach its caller: it is logged as "Analytics: Error in Analytics: ...".
class CustomAnalytics final {
 public:
  CustomAnalytics() = delete;

  // The cached consent answer: -1 until first read. An accepted consent (2) is kept for the run;
  // anything else is read again at the next event, so accepting within a run takes effect at once.
  static inline int ConsentValue = -1;
  static int getConsentValue();

  // A named event without parameter.
  static void logDesignEvent(const std::string& eventName);

  // level: the level number as text; levelNo: the sub-level (1 to 3) as text. Campaign levels (145
  // or less) send "level_started_<level>_<levelNo>" without parameter; the buffet tables above 145
  // send "level_started" with the text parameter "Level" = "<level>_<levelNo>". A level that is not
  // a whole number sends nothing and logs the error.
  static void logLevelStarted(const std::string& level, const std::string& levelNo);
  static void logLevelFailed(const std::string& level, const std::string& levelNo);
  static void logLevelCompleted(const std::string& level, const std::string& levelNo);

  // "earn_virtual_currency" / "spend_virtual_currency" with one integer parameter named after the
  // currency ("coins", "gems" or "energy").
  static void earn_virtual_currency(const std::string& currency, int64_t amount);
  static void spent_virtual_currency(const std::string& currency, int64_t amount);

  // "item_updrade" with one text parameter: name = details.
  static void upgrade_item(const std::string& name, const std::string& details);

 private:
  struct LevelEvent;
  static void sendLevelEvent(const LevelEvent& event, const std::string& level, const std::string& levelNo);
  static void sendCurrency(const char* eventName, const std::string& currency, int64_t amount);
};

}  // namespace zestoria
