#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"

namespace zestoria {

// Calls its listeners on a tap while interactable. Listeners are callables with their arguments
// captured; capture Refs, not raw pointers, so that copies of a button call into the copy.
class Button final : public Component {
  Z_COMPONENT(Button)
 public:
  using Listener = std::function<void()>;
  void addListener(Listener l) { listeners_.push_back(std::move(l)); }
  void removeAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }

  void onPointerClick() override;
  // Runs the listeners as a tap would (when interactable).
  void click();

 private:
  std::vector<Listener> listeners_;
  bool interactable_ = true;
};

}  // namespace zestoria
