#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "menus/LocalizationData.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;
class LocalizedText;
class MainMenuUI;

// The language manager: loads one of the seven language files into a key-to-text table, answers
// lookups, switches the menu's panels between the first-run language picker and the menu, and
// translates the listed labels again after a load.
//
// Every load of the menu scene makes one. The first becomes `instance` and is kept across scene
// loads; a later copy still runs its creation steps (so it switches its own scene's panels) and
// then destroys its object at the end of the frame.
//
// A language file is one object whose member "items" is a list of {"key", "value"} strings; the key
// is the English text a label was authored with. Files are read strictly: anything else is a failed
// load, and a failed load of the chosen or the stored file loads the English file instead. The
// choice is stored only after a load succeeded, so a broken file never sticks for later runs.
class LocalizationManager final : public Component {
  Z_COMPONENT(LocalizationManager)

 public:
  // One row of the language table: what the language buttons pass and store, the text resource,
  // and the index kept in GameConstants::selectedLanguage.
  struct Language {
    std::string_view fileName;
    std::string_view resource;
    int index;
  };
  static const std::array<Language, 7>& languages();
  static constexpr std::string_view kFallbackFile = "localizedText_en.json";

  Ref<GameObject> loading, selectLanguage;  // not used
  static inline Ref<LocalizationManager> instance;
  LocalizationData LData;
  std::unordered_map<std::string, std::string> localizedText;
  bool isReady = false;
  std::string missingTextString = "Localized text not found";
  bool isLoad = false;
  // The menu interface of the current "Main Menu" scene, whose Objectsforchqange are the panels
  // switched here: [0] and [1] the menu's content, [2] the consent panel, [3] the language picker.
  Ref<MainMenuUI> mmu;
  int countNo = 0;                     // not used
  std::vector<Ref<GameObject>> objs;  // not used
  std::vector<Ref<LocalizedText>> localText;

  void awake() override;
  void start() override;

  std::string GetLocalizedValue(const std::string& key) const;
  void LoadLocalizedText(const std::string& fileName);
  void waitForLoadingData();
  void chandobject();
  void CallingWithSavedLanguage();
  bool GetIsReady() const { return isReady; }

  // The registered manager's text for key, or nothing when no manager runs (a level scene built
  // alone): the label components then keep the text they have.
  static std::optional<std::string> lookUp(const std::string& key);
  // For code that writes a text of its own into a label: the loaded language's text, else the
  // English key (no manager, nothing loaded yet, or a key the file lacks), never the missing-text line.
  static std::string textFor(const std::string& key);

 private:
  // Reads one language file into the table; false, with a log line, when it cannot be used.
  bool readLanguageFile(const std::string& fileName);
  void gatherLabels();
  void findMenu();
  void setPanel(size_t index, bool shown);
};

}  // namespace zestoria
