/*
 * Turns a stored or picked language file name into a lookup table, then brings the menu and its
 * labels up to date. Creation settles which manager is registered and gathers the scene's labels;
 * start then replays a stored choice. A load goes from LoadLocalizedText through readLanguageFile,
 * which fills the table, to waitForLoadingData, which switches panels and refreshes labels. The
 * static lookups read the registered manager's table, so they depend on creation having run first.
 */
#include "menus/LocalizationManager.h"

#include "data/GameConstants.h"
#include "menus/LocalizedText.h"
#include "menus/MainMenuUI.h"
#include "platform/ApplicationServices.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "services/Consent.h"

namespace zestoria {
namespace {

// Positions in the menu's Objectsforchqange list; reordering that list means changing these too.
constexpr size_t kMenuPanelA = 0, kMenuPanelB = 1, kConsentPanel = 2, kPickerPanel = 3;

// The busy indicator is shown from the start of a load to its end.
class BusyWhileLoading {
 public:
  BusyWhileLoading() { Services::application().setBusyIndicator(true); }
  // Done in the destructor so that each way out of a load, early returns included, switches the
  // indicator off.
  ~BusyWhileLoading() { Services::application().setBusyIndicator(false); }
  BusyWhileLoading(const BusyWhileLoading&) = delete;
  BusyWhileLoading& operator=(const BusyWhileLoading&) = delete;
};

}  // namespace

// Built on the first call and kept from then on. The views point at string literals, so they stay
// valid for the whole run.
const std::array<LocalizationManager::Language, 7>& LocalizationManager::languages() {
  static const std::array<Language, 7> table = {{
      {"localizedText_en.json", "localizedText_en", 0},
      {"localizedText_japanes.json", "localizedText_japanes", 1},
      {"localizedText_korean.json", "localizedText_korean", 2},
      {"localizedText_indonesia.json", "localizedText_indonesia", 3},
      {"localizedText_thai.json", "localizedText_thai", 4},
      {"localizedText_turkish.json", "localizedText_turkish", 5},
      {"localizedText_russia.json", "localizedText_russia", 6},
  }};
  return table;
}

// ---- Creation and start

void LocalizationManager::awake() {
  if (instance.alive() && instance.get() != this) {
    // The registered manager keeps its table; this copy only switches its own scene's panels.
    gameObject()->engine().destroy(gameObject());
  } else {
    instance = this;
    gameObject()->engine().dontDestroyOnLoad(gameObject());
  }
  gatherLabels();
  findMenu();
  if (Prefs::getInt(GameConstants::isLanguageSelected, 0) != 0) {
    setPanel(kPickerPanel, false);
  } else {
    // The picker is left as the scene has it; only the panels that would compete with it are
    // hidden.
    setPanel(kMenuPanelA, false);
    setPanel(kMenuPanelB, false);
    setPanel(kConsentPanel, false);
  }
}

void LocalizationManager::start() {
  // A later copy is only marked for destruction in awake, so it must not load a file should its
  // start still run.
  if (instance.get() != this) return;
  if (Prefs::getInt(GameConstants::isLanguageSelected, 0) == 1) CallingWithSavedLanguage();
}

void LocalizationManager::CallingWithSavedLanguage() {
  BusyWhileLoading busy;
  LoadLocalizedText(Prefs::getString(GameConstants::isSeletedLanguage, ""));
  // A successful load has already done this. The call matters after a failed one: the menu still
  // opens, with an empty table.
  waitForLoadingData();
}

// ---- Loading

void LocalizationManager::LoadLocalizedText(const std::string& fileName) {
  BusyWhileLoading busy;
  std::string loaded = fileName;
  bool ok = readLanguageFile(fileName);
  // The second read is skipped when English itself was asked for, since it would fail the same
  // way. If the Thai file fails and English loads, the English name is stored, and later runs
  // start with English.
  if (!ok && fileName != kFallbackFile) {
    Log::warning(str("LocalizationManager: '", fileName, "' could not be loaded; English is shown instead."));
    loaded = std::string(kFallbackFile);
    ok = readLanguageFile(loaded);
  }
  if (ok) {
    // Stored only now, so a file that fails never becomes the choice of every later run.
    Prefs::setInt(GameConstants::isLanguageSelected, 1);
    Prefs::setString(GameConstants::isSeletedLanguage, loaded);
    waitForLoadingData();
  } else {
    Log::error("LocalizationManager: no language file could be loaded; labels show the missing-text string.");
  }
  // Set after failure as well, so it means that a load was attempted, not that texts are
  // available.
  isReady = true;
}

bool LocalizationManager::readLanguageFile(const std::string& fileName) {
  const Language* language = nullptr;
  for (const Language& row : languages())
    if (row.fileName == fileName) language = &row;
  // Set before the file is read. When the load falls back, the second call sets it again, to 0 for
  // English; an unknown file name leaves it unchanged.
  if (language) GameConstants::selectedLanguage = language->index;
  // Cleared before any check, so a failed load leaves an empty table and never the previous
  // language's texts.
  localizedText = {};
  LData = {};

  if (!language) {
    Log::error(str("LocalizationManager: Cannot find file! '", fileName, "' is not a language file name."));
    return false;
  }
  const std::string resource(language->resource);
  if (!Resources::locate(resource)) {
    Log::error(str("LocalizationManager: Cannot find file! No resource '", resource, "'."));
    return false;
  }
  const std::optional<std::string> text = Resources::loadText(resource);
  if (!text) return false;  // Resources logged why
  const std::optional<JsonDocument> doc = JsonDocument::parse(*text, resource);
  if (!doc) return false;  // the parser logged where

  const JsonNode items = doc->root().member("items");
  if (!doc->root().isObject() || !items.isArray()) {
    Log::error(str("LocalizationManager: ", resource, " must be one object with a list \"items\"; not loaded."));
    return false;
  }
  // Entries collect in a local first. If entry 57 is malformed, the function returns with the
  // members still empty rather than holding 56 translations.
  LocalizationData data;
  for (size_t i = 0; i < items.count(); ++i) {
    const JsonNode item = items.at(i);
    auto key = item.member("key").asText();
    auto value = item.member("value").asText();
    // Must come before the push below, which dereferences both optionals.
    if (!item.isObject() || !key || !value) {
      Log::error(str("LocalizationManager: ", resource, " ", item.path(),
                     " is not an object with the strings \"key\" and \"value\"; the file is not loaded."));
      return false;
    }
    data.items.push_back({*key, *value});
  }
  std::unordered_map<std::string, std::string> table;
  table.reserve(data.items.size());
  // emplace does not overwrite an existing key. If "Play" appears twice, lookups give the first
  // value, while LData still lists both entries.
  for (const LocalizationItem& item : data.items)
    if (!table.emplace(item.key, item.value).second)
      Log::warning(str("LocalizationManager: ", resource, " repeats the key '", item.key, "'; its first value is kept."));
  LData = std::move(data);
  localizedText = std::move(table);
  return true;
}

// ---- Panels and labels

void LocalizationManager::waitForLoadingData() {
  // textFor hands back the English key until this is set, so it comes before the labels are
  // refreshed.
  isLoad = true;
  findMenu();
  setPanel(kMenuPanelA, true);
  setPanel(kMenuPanelB, true);
  // The consent panel needs both conditions: consent not yet accepted, and firstRunOnly still
  // true.
  const bool consentOpen = Consent::getConsentValue() != Consent::kAccepted && Consent::firstRunOnly;
  setPanel(kConsentPanel, consentOpen);
  setPanel(kPickerPanel, false);
  // Reaches only labels found by the last gatherLabels; those destroyed since then are skipped.
  for (const Ref<LocalizedText>& label : localText)
    if (label.alive()) label->changeText();
}

// Reopens the language picker. Labels are gathered again first, so the load that follows a pick
// refreshes those present now. The loaded table stays in use until then.
void LocalizationManager::chandobject() {
  gatherLabels();
  findMenu();
  setPanel(kMenuPanelA, false);
  setPanel(kMenuPanelB, false);
  setPanel(kConsentPanel, false);
  setPanel(kPickerPanel, true);
}

void LocalizationManager::gatherLabels() {
  localText.clear();
  for (LocalizedText* label : gameObject()->engine().findObjectsOfType<LocalizedText>()) localText.emplace_back(label);
}

void LocalizationManager::findMenu() { mmu = gameObject()->engine().findObjectOfType<MainMenuUI>(); }

// Without a menu (a level scene built alone) there are no panels to switch.
void LocalizationManager::setPanel(size_t index, bool shown) {
  // Also covers a menu with fewer panels than expected: the missing ones are passed over.
  if (!mmu || index >= mmu->Objectsforchqange.size()) return;
  if (GameObject* panel = mmu->Objectsforchqange[index].get()) panel->setActive(shown);
}

// ---- Lookups

std::string LocalizationManager::GetLocalizedValue(const std::string& key) const {
  // Uses find because operator[] would insert an empty entry for an unknown key and is not allowed
  // in a const method.
  auto it = localizedText.find(key);
  return it == localizedText.end() ? missingTextString : it->second;
}

std::optional<std::string> LocalizationManager::lookUp(const std::string& key) {
  if (!instance.alive()) return std::nullopt;
  return instance->GetLocalizedValue(key);
}

std::string LocalizationManager::textFor(const std::string& key) {
  // An empty table after a failed load still passes this test, so each lookup then logs the
  // warning below and returns its key.
  if (!instance.alive() || !instance->isLoad) return key;
  auto it = instance->localizedText.find(key);
  if (it != instance->localizedText.end()) return it->second;
  Log::warning(str("Languages: no text for '", key, "' in the loaded file; it shows in English."));
  return key;
}

}  // namespace zestoria
