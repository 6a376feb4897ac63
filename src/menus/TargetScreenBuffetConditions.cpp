/*
 * Fills in the buffet screen's counts and runs its hint panel. Each enable reads tickets and the
 * table's best count again and picks which of the two buttons shows, while start decides once
 * whether the gifted-tickets hint opens by itself. That hint and tapped hints share one path,
 * which ends in a delayed HideContent.
 */
#include "menus/TargetScreenBuffetConditions.h"

#include <string>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "menus/BuffetTables.h"
#include "menus/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Text.h"

namespace zestoria {
namespace {

constexpr float kGiftedTicketsHintSeconds = 5.0f;
constexpr float kHintSeconds = 2.0f;

void setActive(const Ref<GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

}  // namespace

TargetScreenBuffetConditions::TargetScreenBuffetConditions() {
  bindInvoke("HideContent", &TargetScreenBuffetConditions::HideContent);
}

void TargetScreenBuffetConditions::onEnable() {
  const ItemsEconomy* economy = ItemsEconomy::instance.get();
  // Without an economy the count is 0, so the screen offers tickets instead of Play.
  const int32_t tickets = economy ? economy->SET_GET_TOTAL_TICKETS_OF_GAME() : 0;
  if (ticketsText) ticketsText->setText("x" + std::to_string(tickets));
  const BuffetTableRow* table = levelManager ? BuffetTables::tableOf(levelManager->levelNumber) : nullptr;
  // bestCount is a pointer to an ItemsEconomy method, so each table's row names its own counter.
  if (table && economy && customersText) customersText->setText(std::to_string((economy->*table->bestCount)()));
  setActive(BuffetButtpnBuy, tickets <= 0);
  setActive(PlayButton, tickets > 0);
}

void TargetScreenBuffetConditions::start() {
  if (Prefs::getInt(GameConstants::levelNumber + std::to_string(BuffetTables::kOpensAtLevel)) != 1 ||
      Prefs::hasKey(BuffetTables::kGiftedTicketsHintShown))
    return;
  // Stored before the hint opens; the key's presence alone keeps later starts from showing it
  // again.
  Prefs::setInt(BuffetTables::kGiftedTicketsHintShown, 1);
  OnTargetContentItemClicked(kGiftedTicketsHint);
}

void TargetScreenBuffetConditions::OnTargetContentItemClicked(int index) {
  for (const Ref<GameObject>& text : textList) setActive(text, false);
  // An index outside the list, such as -1, still opens the panel, with every hint hidden.
  if (index >= 0 && static_cast<size_t>(index) < textList.size()) setActive(textList[static_cast<size_t>(index)], true);
  setActive(targetContent, true);
  invoke("HideContent", index == kGiftedTicketsHint ? kGiftedTicketsHintSeconds : kHintSeconds);
}

void TargetScreenBuffetConditions::HideContent() { setActive(targetContent, false); }

}  // namespace zestoria
