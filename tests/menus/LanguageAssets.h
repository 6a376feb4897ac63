#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Resources.h"

namespace zestoria::test {

// The game's assets plus fixture files of a test's own: a temporary folder that links every entry
// of the assets folder and holds the extra files, made the assets folder while it lives.
class LanguageAssets {
 public:
  LanguageAssets() : saved_(Resources::assetsDir()) {
    static int made = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("zestoria_languages_" + std::to_string(::getpid()) + "_" + std::to_string(++made));
    std::filesystem::create_directories(dir_);
    for (const auto& entry : std::filesystem::directory_iterator(saved_))
      std::filesystem::create_symlink(std::filesystem::absolute(entry.path()), dir_ / entry.path().filename());
    Resources::setAssetsDir(dir_);
  }
  ~LanguageAssets() {
    Resources::setAssetsDir(saved_);
    std::filesystem::remove_all(dir_);
  }
  LanguageAssets(const LanguageAssets&) = delete;
  LanguageAssets& operator=(const LanguageAssets&) = delete;

  // Writes (or replaces) assets/<name> with that text.
  void write(const std::string& name, const std::string& text) {
    std::filesystem::remove(dir_ / name);
    std::ofstream(dir_ / name) << text;
  }
  void remove(const std::string& name) { std::filesystem::remove(dir_ / name); }

 private:
  std::filesystem::path saved_, dir_;
};

}  // namespace zestoria::test
