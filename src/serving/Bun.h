#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "cooking/TappingItems.h"
#include "platform/Ref.h"

namespace zestoria {

class BunManager;
class GameObject;

// A bun source on the counter. A tap makes a clone of the source showing a bun, with the bun's
// order name and price, and hands it through the manager to the plates: a burger bun to the first
// burger plate with its patty and no tomato salad yet, a hot-dog bun to the first fish plate with its
// fish. A clone no plate takes is destroyed. The two kinds differ only in their name and price, and
// the burger bun in its upgrade (PattyBun).
class Bun : public TappingItems {
 public:
  enum class Kind { Patty, Sausages };

  Ref<BunManager> bunManager;
  Ref<GameObject> bunObjects;  // the clone made last
  Ref<GameObject> parent;      // where new clones hang
  std::string bunImages;       // what a new clone shows
  std::vector<std::string> upgradedBunImage;  // what it shows from upgrade step 1, 2, 3 on
  int32_t unlockedNumber = 0;                 // scene value; nothing reads it

  Kind kind() const { return kind_; }

  // ---- Virtual operations, in slot order
  void OnPointerClick() override;
  virtual void upgradeItem() {}

 protected:
  explicit Bun(Kind kind) : kind_(kind) {}

 private:
  Kind kind_;
};

}  // namespace zestoria
