#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "data/ItemsEconomy.h"
#include "platform/Ref.h"

namespace zestoria {

class Component;
class GameManager;
class GameObject;
class OrderServingScript;

// What the cake and pie sides share: the makers' tier and timer, the batch of copies, the way a
// dessert flies into its holder or into the trash, and the hand-over to the customers. The two sides
// differ only in their keys, ids and prices, so each keeps its own named classes and calls these.
class DessertStation {
 public:
  // The bought tier of a maker from its stored step keys: 2 when prefix + "2" is 1, else 1 when
  // prefix + "1" is 1, else 0.
  static int tierOf(const std::string& keyPrefix);
  // A making time from the economy; negative or missing reads as 0 s, with a log line.
  static float makingSeconds(ItemsEconomy::Property property, const char* maker);

  // The timer of a batch: its first child's fill set to 0 and the timer shown, a pop to 1.7 and back
  // to 1.5, the fill run to full over `seconds`, then a shrink to 0.7 and the timer hidden.
  static void runTimer(GameObject* timer, float seconds);
  // `count` copies of the template at its own position, parented to the maker at `scale` (half by
  // default), upright, at their picture's native size and shown; each is kept in `clone` and handed to
  // `send`.
  static void makeBatch(GameObject* maker, GameObject* templateItem, int32_t count, Ref<GameObject>& clone,
                        const std::function<void(GameObject*)>& send, float scale = 0.5f);

  // Placement into a holder: opaque white, a scale tween to scaleOfItem over 0.4 s, the place
  // sound, 0.2 s to the way point and timeToReach s to the holder; on arrival (if the item is still
  // there, and `stillHeld`, when given, says the holder still holds it) its picture takes taps, it is
  // parented to the holder and `arrived` runs.
  static void flyIntoHolder(GameObject* item, Component& holder, GameObject* movePosition, float scaleOfItem,
                            float timeToReach, std::function<void()> arrived, std::function<bool()> stillHeld = {});
  // No holder took it: the throw sound, opaque white, 0.3 s to the trash point, destroyed there.
  static void throwIntoTrash(GameObject* item, GameObject* trash);

  // Names and prices the item at the moment of serving and offers it to the customers.
  static void offer(OrderServingScript& item, const std::string& productId, ItemsEconomy::Property price,
                    GameManager* gameManager);
};

}  // namespace zestoria
