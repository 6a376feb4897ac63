/*
 * Brings a notification's delay, small icon and icon colour into range on a copy, logging each
 * repair instead of rejecting the request.
 */
#include "platform/NotificationService.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace zestoria {
namespace {
// Ten years: beyond that a delay is a mistake, and the due time would overflow.
constexpr double kMaxDelaySeconds = 10.0 * 365 * 24 * 3600;
// NaN fails the comparison and becomes 0, as does -0.2, while 1.5 becomes 1.
float channel(float c) { return c > 0 ? std::min(c, 1.0f) : 0.0f; }
}  // namespace

NotificationService::Notification NotificationService::sanitised(const Notification& n) {
  Notification out = n;
  // The negated test catches NaN as well as negative delays. Positive infinity passes it, so
  // isfinite sends that to 0 too, not to ten years.
  if (!(n.delaySeconds >= 0) || !std::isfinite(n.delaySeconds)) {
    Log::warning(str("Notifications: delay ", n.delaySeconds, " s of '", n.title, "' is not a time span; due now"));
    out.delaySeconds = 0;
  } else if (n.delaySeconds > kMaxDelaySeconds) {
    Log::warning(str("Notifications: delay ", n.delaySeconds, " s of '", n.title, "' is too long; ten years used"));
    out.delaySeconds = kMaxDelaySeconds;
  }
  const int icon = static_cast<int>(n.smallIcon);
  if (icon < 0 || icon > static_cast<int>(SmallIcon::Star)) {
    Log::warning(str("Notifications: small icon ", icon, " is not one of the set; the bell is used"));
    out.smallIcon = SmallIcon::Bell;
  }
  out.smallIconColor = Color(channel(n.smallIconColor.r), channel(n.smallIconColor.g), channel(n.smallIconColor.b), 1);
  // The last component is 1 on both sides, so replacing the caller's value there is not logged.
  if (!(out.smallIconColor == Color(n.smallIconColor.r, n.smallIconColor.g, n.smallIconColor.b, 1)))
    Log::warning(str("Notifications: icon colour of '", n.title, "' is outside 0..1; clamped"));
  return out;
}

}  // namespace zestoria
