#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;

// The buffet popup's tables: each table whose campaign level is open celebrates once for ever, a
// second after the popup shows, by dropping its locked look for its effect; a table celebrated
// before shows neither. Tables whose level is not open keep their locked look.
class BuffetSelection final : public Component {
  Z_COMPONENT(BuffetSelection)

 public:
  BuffetSelection();  // binds the delayed calls "UnlockBuffetLevel1" to "UnlockBuffetLevel5"

  std::vector<Ref<GameObject>> UnlockedItems;  // one per table: its locked look
  std::vector<Ref<GameObject>> ParticlesList;  // one per table: its celebration effect

  void onEnable() override;

  void UnlockBuffetLevel1();
  void UnlockBuffetLevel2();
  void UnlockBuffetLevel3();
  void UnlockBuffetLevel4();
  void UnlockBuffetLevel5();

 private:
  void celebrate(size_t table);
};

}  // namespace zestoria
