/*
 * Takes the label's text as key and translates it at once; the font size follows only if a label
 * comes back.
 */
#include "menus/LocalizedTextRecommended.h"

#include "platform/GameObject.h"
#include "platform/Text.h"

namespace zestoria {

void LocalizedTextRecommended::start() {
  if (Text* t = getComponent<Text>()) key = t->text();
  showText();
}

void LocalizedTextRecommended::showText() {
  if (Text* t = translation_.translateLabel(*this, key)) t->setFontSize(kFontSize);
}

}  // namespace zestoria
