/*
 * Takes the label's text at start as its key and translates through that key only when called.
 */
#include "menus/LocalizedTextAssets.h"

#include "platform/GameObject.h"
#include "platform/Text.h"

namespace zestoria {

void LocalizedTextAssets::start() {
  if (Text* t = getComponent<Text>()) key = t->text();
}

void LocalizedTextAssets::showText() { updateText(); }

void LocalizedTextAssets::updateText() { translation_.translateLabel(*this, key); }

}  // namespace zestoria
