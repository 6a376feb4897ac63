#pragma once
#include <optional>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;
class MainMenuUI;
class Shop;

// A calendar day, without a time of day.
struct MenuDate {
  int year = 0, month = 0, day = 0;
  friend bool operator==(const MenuDate&, const MenuDate&) = default;
};

// The start-up controller of the "Main Menu" scene: at every menu start it stops the tweens, opens
// the five buffet tables, keeps the install date and opens the map with its track. It also forwards
// the map's wallet-bar refreshes to the menu interface.
class MainMenu final : public Component {
  Z_COMPONENT(MainMenu)

 public:
  Ref<MainMenuUI> maineMenuUI;
  Ref<GameObject> levelSelection;  // the map; carries the LevelManager
  Ref<Shop> shop;
  std::optional<MenuDate> AppLaunchDate;
  std::optional<MenuDate> CurrentDate;
  bool isDataClear = false;

  void start() override;

  // The menu's play button: opens the map.
  void clickOnPlayButton();

  void showCoins();
  void showGems();
  void showCoinsWithAnimation();
  void showGemsWithAnimation();
  void showEnergy();

  // "MM/dd/yyyy" for a day, and back; a text that is not such a date gives nothing.
  static std::string formatDate(const MenuDate& date);
  static std::optional<MenuDate> parseDate(const std::string& text);
  // Today in the player's zone, from the wall clock.
  static MenuDate today();
};

}  // namespace zestoria
