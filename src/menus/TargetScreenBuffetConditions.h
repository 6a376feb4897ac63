#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;
class LevelManager;
class Text;

// The buffet target screen's own parts: the ticket count, the table's best served count, the
// get-tickets button in place of Play while no ticket is left, and its hints (one at a time in the
// hint panel; the gifted-tickets hint, index 3, once by itself when the screen first shows).
class TargetScreenBuffetConditions final : public Component {
  Z_COMPONENT(TargetScreenBuffetConditions)

 public:
  TargetScreenBuffetConditions();  // binds the delayed call "HideContent"

  static constexpr int kGiftedTicketsHint = 3;

  std::vector<Ref<GameObject>> textList;  // the hint texts
  Ref<GameObject> targetContent;          // the hint panel
  Ref<Text> ticketsText, customersText;
  Ref<LevelManager> levelManager;
  Ref<GameObject> BuffetButtpnBuy;  // get tickets
  Ref<GameObject> PlayButton;

  void onEnable() override;
  void start() override;

  // Shows hint `index` alone in the panel, which hides again after 5 s for the gifted-tickets hint
  // and 2 s for any other.
  void OnTargetContentItemClicked(int index);
  void HideContent();
};

}  // namespace zestoria
