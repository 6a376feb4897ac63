#pragma once
#include <string>
#include <vector>

#include "platform/NotificationService.h"

namespace zestoria {

// Test backend: keeps every call in order ("schedule 86400 Zestoria", "cancelAll") and the
// notifications still pending.
class RecordingNotifications final : public NotificationService {
 public:
  void schedule(const Notification& notification) override;
  void cancelAll() override;

  std::vector<std::string> calls;
  std::vector<Notification> pending;
};

}  // namespace zestoria
