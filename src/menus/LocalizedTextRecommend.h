#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

namespace zestoria {

// A picture with one sprite per language (a badge whose text is drawn into the picture): shows the
// loaded language's sprite at start.
class LocalizedTextRecommend final : public Component {
  Z_COMPONENT(LocalizedTextRecommend)

 public:
  std::vector<std::string> recommended;  // 7 sprite names, by GameConstants::selectedLanguage
  std::string text;                      // not used

  void start() override;
};

}  // namespace zestoria
