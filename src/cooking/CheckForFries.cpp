#include "cooking/CheckForFries.h"

#include "data/ItemsEconomy.h"
#include "platform/GameObject.h"

namespace zestoria {
namespace {
constexpr int kLastLevelWithoutSmoke = 124;
}  // namespace

void CheckForFries::start() {
  if (!smok) return;
  smok->setActive(ItemsEconomy::instance && ItemsEconomy::instance->levelNumber > kLastLevelWithoutSmoke);
}

}  // namespace zestoria
