#include "menus/LocalizedTextRecommended.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace zestoria {

void LocalizedTextRecommended::start() {
  if (Text* t = getComponent<Text>()) key = t->text();
  showText();
}

void LocalizedTextRecommended::showText() {
  Text* t = getComponent<Text>();
  if (!t) {
    Log::error(str("LocalizedTextRecommended on '", gameObject()->name(), "': the object has no label."));
    return;
  }
  translation_.takeKey(*t, key);
  translation_.show(*t, key, gameObject()->name());
  t->setFontSize(kFontSize);
}

}  // namespace zestoria
