#pragma once
#include <array>
#include <string>

namespace zestoria {

class Engine;

// The six restaurant scenes. Each is built from assets/scenes/restaurant.json: a common object tree
// (backgrounds, the two table layouts, the in-level interface and its dialogs) and a small section
// per scene (background sprites, the stations of each layout, the unlockable objects). The builder
// adds the level controller, the interface and the station managers, wires their references by
// object name and binds each button to the operation the data names.
//
// restaurant.json:
//   "sprites"  name -> sprite, as in assets/sprites.json; used only where sprites.json has none
//   "values"   designer values: timeToAdd, comboTimer, the sprite lists of the target bar, the limit
//              box and the offer (the level-failed dialog shows the target bar's icons), topBarBaseClock,
//              cupCakesUnlockedByDefault, the names of objectsForTutorial, and tutorialBubbles: by
//              bubble number, the object that bubble sits above (lifted by tutorialBubbleLift), "" for
//              a bubble the scene does not place
//   "tree"     the common objects, roots in drawing order
//   "scenes"   per scene name: "set" (name -> properties laid over that object), "add" (parent name ->
//              objects added under it), "unlockItemsbyLevel" (object names by position), "values"
//              (overrides), or "like": another scene's section
// An object: "name", "position" [x, y], "size" [w, h], "scale", "active", "sprite" (an Image; "tap",
// "color", "enabled", "fill" horizontal|vertical|radial, "fillAmount"), "text" (a Text; "fontSize",
// "textColor", "align" left|center|right), "button" (the operation a tap calls, with "argument": the
// object it takes), "component" (a station or source first version), "row" (like children: "names"
// or "prefix" + "count", "start", "step", "sprite" or "sprites", "component" or "components" by
// name, plus the object properties above), "children".
// The builder finds what it wires by fixed names (GamePlay0/1, Background0/1, TopBarBase, TargetBar,
// TimerOrCustomer, PauseDialogue, WarningDialogue, PowerUpSlot0.., the level-end dialogs of
// LevelEndLayer, the tutorial's TutorialBubble0.., TutorialHand and TutorialBar, the station CupCakes,
// ...); a missing one is logged and its reference stays empty.
inline constexpr std::array<const char*, 6> kRestaurantScenes = {
    "IndianTables", "SeaFood", "BurgerBakeryTables", "IndianTableBuffet", "SeaFoodBuffet", "BurgerBakeryTablesBuffet"};

// Builds the named restaurant scene into the engine's active scene. Bad or missing designer data is
// logged; what can be built is built, so the level still runs.
void buildRestaurantScene(Engine& engine, const std::string& sceneName);

}  // namespace zestoria
