#pragma once
#include "platform/Component.h"

namespace zestoria {

// The profile and achievement records' dialog. Reserved: none of its operations does anything yet.
class SetProfileValues final : public Component {
  Z_COMPONENT(SetProfileValues)

 public:
  void updateNotificationText() {}
};

}  // namespace zestoria
