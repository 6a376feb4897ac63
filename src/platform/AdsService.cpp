#include "platform/AdsService.h"

#include <vector>

namespace zestoria {

int AdsService::addRewardedVideoListener(RewardedVideoListener listener) {
  if (!listener) return 0;
  const int id = nextListener_++;
  listeners_[id] = std::move(listener);
  return id;
}

void AdsService::removeRewardedVideoListener(int id) { listeners_.erase(id); }

void AdsService::raiseRewardedVideoEnded(int placement, bool watchedToEnd) {
  // Over a snapshot: a listener may subscribe or unsubscribe while the event is delivered.
  std::vector<int> ids;
  for (const auto& [id, listener] : listeners_) ids.push_back(id);
  for (int id : ids) {
    auto it = listeners_.find(id);
    if (it == listeners_.end()) continue;
    RewardedVideoListener listener = it->second;  // a copy: it may remove itself while it runs
    listener(placement, watchedToEnd);
  }
}

}  // namespace zestoria
