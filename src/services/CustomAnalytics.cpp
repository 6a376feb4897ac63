#include "services/CustomAnalytics.h"

#include <exception>

#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Services.h"

namespace zestoria {
namespace {
// The stored consent answer: 0 not asked, 1 declined, 2 accepted.
const std::string kConsentKey = "ConsentValue";
constexpr int kConsentAccepted = 2;
}  // namespace

int CustomAnalytics::getConsentValue() {
  if (ConsentValue <= 1) ConsentValue = Prefs::getInt(kConsentKey, 0);
  return ConsentValue;
}

void CustomAnalytics::earn_virtual_currency(const std::string& currency, int64_t amount) {
  sendCurrency("earn_virtual_currency", currency, amount);
}

void CustomAnalytics::spent_virtual_currency(const std::string& currency, int64_t amount) {
  sendCurrency("spend_virtual_currency", currency, amount);
}

void CustomAnalytics::sendCurrency(const char* eventName, const std::string& currency, int64_t amount) {
  try {
    if (getConsentValue() != kConsentAccepted) {
      Log::info("Analytics: Cant LogEvent: Consent is Not Given...");
      return;
    }
    Services::analytics().logEvent(eventName, currency, amount);
    Log::info(str("Analytics: ", eventName, " ", currency, " ", amount));
  } catch (const std::exception& e) {
    Log::error(str("Analytics: Error in Analytics: ", e.what()));
  }
}

}  // namespace zestoria
