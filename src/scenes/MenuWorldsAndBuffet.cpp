/*
 * Attaches the behaviour components of the world picker, building labels, buffet popup and buffet
 * target screen to objects the layout has already built, then offers their button operations by
 * name. The picker and the labels are driven by lists in the layout data; the two buffet parts are
 * found by fixed object names alone. Wiring has to run before the operations are collected,
 * because the operations look up the components that wiring adds. A missing object usually costs
 * just its own part, and the rest is still wired.
 */
#include "scenes/MenuWorldsAndBuffet.h"

#include <string>

#include "menus/ActiveNewWorld.h"
#include "menus/BuffetSelection.h"
#include "menus/BuffetTables.h"
#include "menus/KeysForOldBuilding.h"
#include "menus/KeysForOldBuildingConstructions.h"
#include "menus/LevelManager.h"
#include "menus/MainMenuUI.h"
#include "menus/NewWorld.h"
#include "menus/TargetScreenBuffetConditions.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ParticleEffect.h"
#include "platform/Text.h"
#include "scenes/SceneData.h"

namespace zestoria {
namespace {

// Wiring and the operations both look the picker up by this name, so the two stay on the same
// object.
constexpr const char* kPicker = "MenuWorldPicker";
constexpr const char* kBuffetPopup = "BuffetPopup";
constexpr const char* kBuffetScreen = "TargetScreenBuffet";
// Shared by the hint objects and their click operations: BuffetHint0 to BuffetHint3 pair with
// clicks 0 to 3.
constexpr size_t kBuffetHints = 4;

// Returns null both for an absent object and for one without a Text; the message here covers the
// second case.
Text* labelOf(const SceneObjectReader& reader, const std::string& name) {
  GameObject* object = reader.find(name);
  Text* label = object ? object->getComponent<Text>() : nullptr;
  if (object && !label) Log::error(str(reader.logLabel(), ": '", name, "' is no label."));
  return label;
}

// "menuWorlds": {"worlds": [object names], "buttons": [{"object", "needKeys", "worldNumber"}]}.
void wirePicker(SceneObjectReader& reader, const JsonNode& data, MainMenuUI* ui) {
  GameObject* holder = reader.find(kPicker);
  if (!holder) return;
  auto* picker = holder->addComponent<ActiveNewWorld>();
  picker->mainMenuUI = ui;
  // A name that finds no object still takes its place as null, so the worlds after it keep their
  // index.
  for (const std::string& name : readTexts(data.member("worlds"))) picker->worlds.push_back(reader.find(name));
  const JsonNode buttons = data.member("buttons");
  for (size_t i = 0; i < buttons.count(); ++i) {
    const JsonNode entry = buttons.at(i);
    GameObject* button = reader.find(readText(entry.member("object")).value_or(""));
    auto need = entry.member("needKeys").asInt();
    auto world = entry.member("worldNumber").asInt();
    // The two numbers are tested for presence, not value: needKeys 0 makes a valid button, while
    // an entry without needKeys is skipped.
    if (!button || !need || !world) {
      Log::error(str(reader.logLabel(), ": ", entry.path(), " is no world button; it is left out."));
      continue;
    }
    auto* newWorld = button->addComponent<NewWorld>();
    newWorld->needKeys = *need;
    newWorld->worldNumber = *world;
  }
}

// "buildingLabels": [{"object", "EndValue"}]; an entry without EndValue is the first building's.
void wireBuildingLabels(SceneObjectReader& reader, const JsonNode& labels) {
  for (size_t i = 0; i < labels.count(); ++i) {
    const JsonNode entry = labels.at(i);
    const std::string name = readText(entry.member("object")).value_or("");
    Text* label = labelOf(reader, name);
    if (!label) continue;
    // Presence decides here too, so an EndValue of 0 still selects the construction component.
    if (auto end = entry.member("EndValue").asInt()) {
      auto* stars = label->gameObject()->addComponent<KeysForOldBuildingConstructions>();
      stars->keys = label;
      stars->EndValue = *end;
    } else {
      label->gameObject()->addComponent<KeysForOldBuilding>()->keys = label;
    }
  }
}

void wireBuffetPopup(SceneObjectReader& reader) {
  GameObject* popup = reader.find(kBuffetPopup);
  if (!popup) return;
  auto* selection = popup->addComponent<BuffetSelection>();
  // Tables count from 1 in the object names but from 0 in the lists: BuffetLock1 becomes
  // UnlockedItems[0].
  for (size_t k = 1; k <= BuffetTables::kTables.size(); ++k) {
    selection->UnlockedItems.push_back(reader.find(str("BuffetLock", k)));
    GameObject* effect = reader.find(str("BuffetParticles", k));
    if (effect) effect->addComponent<ParticleEffect>()->duration = 0;  // plays while shown
    // Pushed even when null, so that this list stays in step with UnlockedItems.
    selection->ParticlesList.push_back(effect);
  }
}

void wireBuffetScreen(SceneObjectReader& reader, LevelManager* map) {
  GameObject* screen = reader.find(kBuffetScreen);
  if (!screen) return;
  auto* conditions = screen->addComponent<TargetScreenBuffetConditions>();
  for (size_t i = 0; i < kBuffetHints; ++i) conditions->textList.push_back(reader.find(str("BuffetHint", i)));
  conditions->targetContent = reader.find("BuffetTargetContent");
  conditions->ticketsText = labelOf(reader, "BuffetTicketsText");
  conditions->customersText = labelOf(reader, "BuffetBestText");
  conditions->levelManager = map;
  conditions->BuffetButtpnBuy = reader.find("BuffetGetTicketsButton");
  conditions->PlayButton = reader.find("BuffetTargetPlayButton");
}

// Gives an empty Ref, without a message from here, when the object or its component is absent.
template <typename T>
Ref<T> componentOn(const SceneObjectReader& reader, const char* name) {
  GameObject* object = reader.findQuiet(name);
  return Ref<T>(object ? object->getComponent<T>() : nullptr);
}

}  // namespace

void wireWorldsAndBuffet(SceneObjectReader& reader, const JsonNode& root, LevelManager* map, MainMenuUI* ui) {
  const JsonNode data = root.member("worldsAndBuffet");
  // Logged but not fatal: the popup and the screen take nothing from this node and are still
  // wired.
  if (!data.isObject()) Log::error(reader.logLabel() + ": the layout has no 'worldsAndBuffet'; the world picker is empty.");
  wirePicker(reader, data.member("menuWorlds"), ui);
  wireBuildingLabels(reader, data.member("buildingLabels"));
  wireBuffetPopup(reader);
  wireBuffetScreen(reader, map);
}

// Assigning through operator[] replaces an operation already stored under the same name.
void addWorldsAndBuffetOperations(std::map<std::string, SceneObjectReader::Operation>& operations,
                                  const SceneObjectReader& reader, LevelManager* map) {
  using Reader = SceneObjectReader;
  const Ref<LevelManager> onMap(map);
  const Ref<ActiveNewWorld> picker = componentOn<ActiveNewWorld>(reader, kPicker);
  const Ref<TargetScreenBuffetConditions> screen = componentOn<TargetScreenBuffetConditions>(reader, kBuffetScreen);
  operations["ActiveNewWorld.loadWorld"] = Reader::callOnWith(picker, &ActiveNewWorld::loadWorld);
  operations["ActiveNewWorld.unlockWorld"] = Reader::callOn(picker, &ActiveNewWorld::unlockWorld);
  operations["ShowBuffetPopupCross"] = Reader::callOn(onMap, &LevelManager::ShowBuffetPopupCross);
  operations["ShowRewardedTicketsPopup"] = Reader::callOn(onMap, &LevelManager::ShowRewardedTicketsPopup);
  operations["ShowRewardedTicketsPopupCross"] = Reader::callOn(onMap, &LevelManager::ShowRewardedTicketsPopupCross);
  operations["Buffet.HideContent"] = Reader::callOn(screen, &TargetScreenBuffetConditions::HideContent);
  // The argument is part of the key, so the layout must write it exactly, as in
  // "Buffet.OnTargetContentItemClicked(2)". Each lambda holds its own copy of the hint number and
  // does nothing once the screen is gone.
  for (int hint = 0; hint < static_cast<int>(kBuffetHints); ++hint)
    operations[str("Buffet.OnTargetContentItemClicked(", hint, ")")] = [screen, hint](GameObject*) {
      if (screen.alive()) screen->OnTargetContentItemClicked(hint);
    };
}

}  // namespace zestoria
