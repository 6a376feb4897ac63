/*
 * Picks the sprite at the selected language's index, once at start. A missing Image or an index
 * outside the list, such as 7 with 7 sprites, logs an error and changes nothing.
 */
#include "menus/LocalizedTextRecommend.h"

#include "data/GameConstants.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"

namespace zestoria {

void LocalizedTextRecommend::start() {
  Image* image = getComponent<Image>();
  const int language = GameConstants::selectedLanguage;
  if (!image || language < 0 || static_cast<size_t>(language) >= recommended.size()) {
    Log::error(str("LocalizedTextRecommend on '", gameObject()->name(), "': no picture for language ", language,
                   "; the picture is not changed."));
    return;
  }
  image->setSprite(recommended[static_cast<size_t>(language)]);
}

}  // namespace zestoria
