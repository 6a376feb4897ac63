#pragma once
#include <cstdint>
#include <string>

namespace zestoria {

// The game's only door to the analytics service. Every operation sends only while the player has
// accepted the privacy consent (stored "ConsentValue" 2), writes a debug line, and never lets a
// failure of the service reach its caller.
class CustomAnalytics final {
 public:
  CustomAnalytics() = delete;

  // The cached consent answer: -1 until first read. An accepted consent (2) is kept for the run;
  // anything else is read again at the next event, so accepting within a run takes effect at once.
  static inline int ConsentValue = -1;
  static int getConsentValue();

  // "earn_virtual_currency" / "spend_virtual_currency" with one integer parameter named after the
  // currency ("coins", "gems" or "energy").
  static void earn_virtual_currency(const std::string& currency, int64_t amount);
  static void spent_virtual_currency(const std::string& currency, int64_t amount);

 private:
  static void sendCurrency(const char* eventName, const std::string& currency, int64_t amount);
};

}  // namespace zestoria
