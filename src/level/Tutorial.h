#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameManager;

// The tutorial guide of a scene, reached through its static instance. First version: it takes the
// step ids and the hide requests and keeps them; the one-time bubbles come with its own issue.
class Tutorial final : public Component {
  Z_COMPONENT(Tutorial)

 public:
  static inline Ref<Tutorial> instance;

  Ref<GameManager> gameManager;

  // Becomes the instance unless a live guide already is one (a guide of an unloaded scene counts
  // as none).
  void awake() override;

  void sendIDForTutorial(const std::string& id);
  void offTutorial();

  // ---- What this first version was asked
  std::vector<std::string> requestedIds;
  int offTutorialCalls = 0;
};

}  // namespace zestoria
