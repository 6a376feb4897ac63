#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class CakePlate;
class ChiniesRicePlate;
class DosaPlate;
class EggPlate;
class FishChinesePlate;
class FishPlate;
class FriesPlate;
class GameManager;
class GameObject;
class GhinghaPlate;
class GhulabJaminPlate;
class GolGappayPlate;
class JalaibiPlate;
class MandiPlate;
class NarialPlate;
class OnionPlate;
class PanCakePlate;
class PattyPlate;
class Plate;
class PlatterPlate;
class PooriPlate;
class PrathaPlate;
class ShashlikPlate;
class ShawarmaPlate;
class SheeraPlate;

// The one dispatcher of a level's plates. It holds one list per plate kind, in the order the plates
// are tried, and:
//  - puts a tapped cooked item on the first plate of its kind that can take it (the item stays on its
//    stove when none can);
//  - runs the burger station's bun button and places bun clones;
//  - routes add-on portions to the first plate that admits them (a portion nobody takes is destroyed);
//  - hands the cut onion, fries and jalebi waiting in the bowls on to the dish plates;
//  - offers tapped plates to the customers, reports plates thrown in the bin, and fans the level's
//    set-up and boost calls out to every plate.
// Routing always walks a list from index 0 and takes the first plate that passes; any list may be
// empty. The manager owns nothing: plates, buttons and clones belong to the scene.
class PlateManager final : public Component {
  Z_COMPONENT(PlateManager)

 public:
  Ref<GameManager> gameManager;
  Ref<GameObject> BunButton;                 // may be absent; shaken as a hint
  Ref<GameObject> PattyButton;               // may be absent; shaken as a hint
  std::vector<Ref<PattyPlate>> pattyPlates;  // exactly four in a scene with burgers (entries 0 to 3)
  std::vector<Ref<CakePlate>> cakePlates;
  std::vector<Ref<EggPlate>> eggPlates;
  std::vector<Ref<GhinghaPlate>> ghinghaPlates;
  std::vector<Ref<GolGappayPlate>> golGapppayPlates;
  std::vector<Ref<PanCakePlate>> panCakePlates;
  std::vector<Ref<FishChinesePlate>> fishChinesePlates;
  std::vector<Ref<PlatterPlate>> platterPlates;
  std::vector<Ref<GhulabJaminPlate>> ghulabJaminPlates;
  // The coconut plates; the kitchen's coconut gate reads entries 0 to 2.
  std::vector<Ref<NarialPlate>> narialPlates;
  std::vector<Ref<FishPlate>> fishPlates;  // hot-dog and fish plates
  std::vector<Ref<ShashlikPlate>> shashlikPlates;
  std::vector<Ref<ChiniesRicePlate>> chiniesRicePlates;
  std::vector<Ref<DosaPlate>> dosaPlates;
  std::vector<Ref<PooriPlate>> pooriPlates;
  std::vector<Ref<OnionPlate>> onionPlates;
  std::vector<Ref<SheeraPlate>> sheeraPlates;
  std::vector<Ref<JalaibiPlate>> jalaibiPlates;
  std::vector<Ref<PrathaPlate>> prathaPlates;
  std::vector<Ref<ShawarmaPlate>> shawarmaPlates;
  std::vector<Ref<MandiPlate>> mandiPlates;
  std::vector<Ref<FriesPlate>> friesPlates;
  bool isAnimRunningBun = false;    // the bun button is shaking
  bool isAnimRunningPatty = false;  // the patty source is shaking
  // Burger plates 1 to 4, re-read from pattyPlates entries 0 to 3 at every use.
  Ref<PattyPlate> obj1, obj2, obj3, obj4;

  void awake() override;

  // ---- Called by the level controller
  void placeCookingItemInPlate(GameObject* item);  // a cooked clone tapped on its stove
  void placePattyBun(GameObject* buns);
  void placeSausageBun(GameObject* buns);
  void placeEggBun(GameObject* buns);
  void placePanCakeBun(GameObject* buns);
  void placeCakeBun(GameObject* buns);
  void adAdOn(GameObject* vegi);    // a vegetable-type add-on portion
  void adAdOn3(GameObject* sauce);  // a sauce- or sweet-type add-on portion
  void upgradePlates();             // level set-up: every plate's unlock check
  void autoServePowerUpisActive();
  void serveReadyItems();
  void changePLateImage();  // the fish's top tier: every fish plate shows its long picture
  void doFreePlates();

  // ---- Called by the plates
  void clickedOnPlate(GameObject* plate);  // offers it to the customers
  void itemIsInBin(int number);            // a plate reached the bin; number is the side target
  void checkForBunusLevelFail();           // the bonus-level count of a binned plate alone
  // A bowl hands its item on; true when a plate took it (the bowl keeps it otherwise).
  bool placeJalaibiInPlate(GameObject* jalaibi);
  bool clickedOnOnion(GameObject* onion);
  bool clickedOnFries(GameObject* fries);

  // ---- Scene and hints
  void onBunSelectedCallBack();  // the bun button
  void ShowAdOntutorial();       // invoked by name
  void MoveAndShakeAnimBun();
  void MoveAndShakeAnimPatty();

  // ---- Calls kept for the relay and set-up checks of the level controller
  int upgradePlatesCalls = 0;
  int autoServePowerUpisActiveCalls = 0;
  int serveReadyItemsCalls = 0;
  int changePLateImageCalls = 0;
  std::vector<Ref<GameObject>> cookingItemsToPlace;
  std::vector<Ref<GameObject>> adOns;
  std::vector<Ref<GameObject>> adOns3;
  std::vector<Ref<GameObject>> pattyBuns;
  std::vector<Ref<GameObject>> sausageBuns;

  // Sends a tutorial step, on one level only unless the level is kEveryLevel.
  static constexpr int kEveryLevel = 0;
  void sendTutorialStep(const char* id, int level = kEveryLevel) const;
  // The burger add-ons press their source (entry k of the controller's unlock list) when taken.
  void pressSource(size_t k) const;

 private:
  void readBurgerPlates();
  void placePatty(GameObject* patty);
  void shake(GameObject* object, bool PlateManager::*running);
  void forEachSelfServing(void (Plate::*operation)());
};

}  // namespace zestoria
