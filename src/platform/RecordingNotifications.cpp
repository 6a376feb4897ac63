/*
 * Each call is logged as text, but the pending list mirrors the current state, so cancelAll
 * empties it and leaves the log.
 */
#include "platform/RecordingNotifications.h"

#include "platform/Log.h"

namespace zestoria {

void RecordingNotifications::schedule(const Notification& notification) {
  const Notification n = sanitised(notification);
  calls.push_back(str("schedule ", n.delaySeconds, " ", n.title));
  pending.push_back(n);
}

void RecordingNotifications::cancelAll() {
  calls.push_back("cancelAll");
  pending.clear();
}

}  // namespace zestoria
