/*
 * Logs notifications and collects them in a list until cancelAll() empties it.
 */
#include "platform/LocalNotifications.h"

#include "platform/Log.h"
#include "platform/Services.h"

namespace zestoria {

void LocalNotifications::schedule(const Notification& notification) {
  const Notification n = sanitised(notification);
  // The due time uses the sanitised delay, not the caller's: a delay of 1.5 seconds falls due 1500
  // ms after the current wall-clock time.
  const int64_t due = Services::wallClock().utcMillis() + static_cast<int64_t>(n.delaySeconds * 1000.0);
  scheduled_.push_back({n, due});
  Log::info(str("Notification in ", n.delaySeconds, " s: \"", n.title, "\" \"", n.text, "\" (icon ",
                static_cast<int>(n.smallIcon), ")"));
}

void LocalNotifications::cancelAll() {
  if (!scheduled_.empty()) Log::info(str("Notifications: ", scheduled_.size(), " cancelled"));
  scheduled_.clear();
}

}  // namespace zestoria
