#pragma once
#include <cstdint>
#include <vector>

#include "platform/NotificationService.h"

namespace zestoria {

// The desktop has no notification tray of ours: a scheduled notification is written to the log and
// kept in memory with the wall-clock time it falls due (Services::wallClock()).
class LocalNotifications final : public NotificationService {
 public:
  struct Scheduled {
    Notification notification;
    int64_t dueUtcMillis = 0;
  };

  void schedule(const Notification& notification) override;
  void cancelAll() override;

  const std::vector<Scheduled>& scheduled() const { return scheduled_; }

 private:
  std::vector<Scheduled> scheduled_;
};

}  // namespace zestoria
