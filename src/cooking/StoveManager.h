#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class BhajiStove;
class CakeStove;
class Chinies_Rice_Stove;
class DosaStove;
class EggStove;
class FishChineseStove;
class FishStove;
class GameManager;
class GameObject;
class GhinghaStove;
class GhulabJaminStove;
class GolGapppayStove;
class JalaibiStove;
class KababStove;
class MandiMeatStove;
class NarialStove;
class PanCakeStove;
class PattyStove;
class PlatterStove;
class PooriStove;
class PrathaStove;
class RiceCookerStove;
class ShashlikStove;
class ShawarmaMachineStove;
class ShawarmaStove;
class Stove;

// The stoves of a restaurant scene, one list per stove class, each in scene order (any may be empty:
// a food without stoves never cooks). It routes every new raw clone to the first free unlocked stove
// of its food or destroys it, switches the no-burn and instant-cook boosts on (for the rest of the
// scene), applies the stored stove unlocks at level start and reports burnt items to the controller,
// which on a buffet table fails the level at the first burn.
class StoveManager final : public Component {
  Z_COMPONENT(StoveManager)

 public:
  Ref<GameManager> gameManager;
  std::vector<Ref<PattyStove>> pattyStove;
  std::vector<Ref<EggStove>> eggStove;
  std::vector<Ref<GhinghaStove>> ghingaStove;
  std::vector<Ref<GolGapppayStove>> golGapppayStove;
  std::vector<Ref<CakeStove>> cakeStoves;
  std::vector<Ref<PanCakeStove>> panCakeStoves;
  std::vector<Ref<FishChineseStove>> fishChineseStoves;
  std::vector<Ref<PlatterStove>> platterStoves;
  std::vector<Ref<::zestoria::GhulabJaminStove>> GhulabJaminStove;  // the list shares its class's name
  std::vector<Ref<NarialStove>> narialStoves;
  std::vector<Ref<FishStove>> fishStove;
  std::vector<Ref<ShashlikStove>> shashlikStove;
  std::vector<Ref<Chinies_Rice_Stove>> chinies_Rice_Stove;
  std::vector<Ref<BhajiStove>> bhajiStoves;
  std::vector<Ref<PooriStove>> pooriStoves;
  std::vector<Ref<DosaStove>> dosaStoves;
  std::vector<Ref<PrathaStove>> prathaStoves;
  std::vector<Ref<KababStove>> kababStoves;
  std::vector<Ref<JalaibiStove>> jalaibiStoves;
  std::vector<Ref<ShawarmaStove>> shawarmaStoves;
  std::vector<Ref<ShawarmaMachineStove>> shawarmaMachineStoves;
  std::vector<Ref<RiceCookerStove>> riceCookerStove;
  std::vector<Ref<MandiMeatStove>> mandiMeatStove;

  // A new raw clone goes to the first free, unlocked stove of its food (a coconut only while a coconut
  // plate can take it), or is destroyed.
  void placeItemOnStove(GameObject* item);
  // The no-burn boost, on every stove but the gol-gappa stoves, which never burn.
  void saveBurntPowerUp();
  // The instant-cook boost, on every stove.
  void activeInstantCooking();
  // The stored unlocks, on every stove but the gol-gappa stoves, which keep their scene state.
  void upgradeStoves();
  // A burn report from a stove: the side target, and on a buffet table the level fails at once.
  void itemIsBurnt(int number);
  // Empties every stove of the first family but the gol-gappa stoves.
  void doFreeStoves();
  // Swings a rice cooker's cover back 0.5 s after a rice went in.
  Routine resetCover(Ref<GameObject> cover);

  // Calls received, which the level set-up tests count.
  int upgradeStovesCalls = 0;
  int saveBurntPowerUpCalls = 0;
  int activeInstantCookingCalls = 0;

 private:
  // Every stove of the lists, in field order.
  std::vector<Stove*> allStoves(bool withGolGapppay) const;
  bool aCoconutPlateIsFree() const;
};

}  // namespace zestoria
