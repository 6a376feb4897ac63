#include "level/Tutorial.h"

namespace zestoria {

void Tutorial::awake() {
  if (!instance.alive()) instance = this;
}

void Tutorial::sendIDForTutorial(const std::string& id) { requestedIds.push_back(id); }

void Tutorial::offTutorial() { ++offTutorialCalls; }

}  // namespace zestoria
