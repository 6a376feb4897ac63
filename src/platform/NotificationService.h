#pragma once
#include <string>

#include "platform/Math.h"

namespace zestoria {

// Local notifications of the operating system: scheduled with a delay, never handled by the game
// again except by cancelling them all.
class NotificationService {
 public:
  // The small icons the service offers, by their fixed numbers.
  enum class SmallIcon { Bell = 0, Clock = 1, Event = 2, Heart = 3, Message = 4, Star = 5 };

  struct Notification {
    double delaySeconds = 0;        // from now
    std::string title;
    std::string text;
    SmallIcon smallIcon = SmallIcon::Bell;
    Color smallIconColor;           // r, g, b from 0 to 1
    bool largeApplicationIcon = false;
    friend bool operator==(const Notification&, const Notification&) = default;
  };

  virtual ~NotificationService() = default;
  virtual void schedule(const Notification& notification) = 0;
  virtual void cancelAll() = 0;

  // A delay that is negative or not a number becomes 0 (one over ten years becomes ten years), colour channels are clamped to 0..1 and an
  // icon number outside the set becomes the bell; each repair is logged.
  static Notification sanitised(const Notification& notification);
};

}  // namespace zestoria
