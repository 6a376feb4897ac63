#pragma once
#include <string>

namespace zestoria {

// One entry of a language file: the English text a label was authored with, and its translation.
struct LocalizationItem {
  std::string key;
  std::string value;
};

}  // namespace zestoria
