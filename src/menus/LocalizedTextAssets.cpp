#include "menus/LocalizedTextAssets.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace zestoria {

void LocalizedTextAssets::start() {
  if (Text* t = getComponent<Text>()) key = t->text();
}

void LocalizedTextAssets::showText() { updateText(); }

void LocalizedTextAssets::updateText() {
  Text* t = getComponent<Text>();
  if (!t) {
    Log::error(str("LocalizedTextAssets on '", gameObject()->name(), "': the object has no label."));
    return;
  }
  translation_.takeKey(*t, key);
  translation_.show(*t, key, gameObject()->name());
}

}  // namespace zestoria
