/*
 * Translates a label in two steps: takeKey settles which key the label stands for, then show
 * writes the value. shown_ links them, so translateLabel can run repeatedly on one label.
 */
#include "menus/LabelTranslation.h"

#include "menus/LocalizationManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace zestoria {

void LabelTranslation::takeKey(const Text& label, std::string& key) const {
  // A label reading "Play" gives the key "Play". Once show has written "Jouer", the key stays
  // "Play" until other text appears.
  if (shown_.empty() || label.text() != shown_) key = label.text();
}

void LabelTranslation::show(Text& label, const std::string& key, const std::string& objectName) {
  if (std::optional<std::string> value = LocalizationManager::lookUp(key)) {
    label.setText(*value);
    shown_ = *value;
  } else if (!toldNoManager_) {
    toldNoManager_ = true;
    Log::info(str("Label '", objectName, "': no language manager runs; it keeps its text."));
  }
}

Text* LabelTranslation::labelOf(const Component& owner) {
  Text* label = owner.getComponent<Text>();
  if (!label) Log::error(str(owner.typeName(), " on '", owner.gameObject()->name(), "': the object has no label."));
  return label;
}

Text* LabelTranslation::translateLabel(const Component& owner, std::string& key) {
  Text* label = labelOf(owner);
  if (!label) return nullptr;
  takeKey(*label, key);
  show(*label, key, owner.gameObject()->name());
  return label;
}

}  // namespace zestoria
