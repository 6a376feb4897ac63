#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

// Reserved for the achievements and leaderboards screen; nothing sets its instance yet.
class AchievmentAndLeaderBoard final : public Component {
  Z_COMPONENT(AchievmentAndLeaderBoard)
 public:
  static inline Ref<AchievmentAndLeaderBoard> instance;
};

}  // namespace zestoria
