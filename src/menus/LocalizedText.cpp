#include "menus/LocalizedText.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace zestoria {

void LocalizedText::updateText() {
  Text* label = getComponent<Text>();
  if (!label) {
    Log::error(str("LocalizedText: '", gameObject()->name(), "' has no label to translate."));
    return;
  }
  key = label->text();
  Log::info(str("Tutorial Text update ", key, " ", gameObject()->name()));
  // No language manager yet: the label keeps the English text.
}

}  // namespace zestoria
