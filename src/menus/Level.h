#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;
class Image;
class LevelManager;
class Text;

// One level button of the map (levels 1 to 150; 146 to 150 are the buffet tables). Every map refresh
// reads the stored progress into it: locked, open (the level to play next) or completed with one
// to three stars, counting each star and key once. A tap loads the level's record and opens its
// target screen.
class Level final : public Component {
  Z_COMPONENT(Level)

 public:
  Ref<LevelManager> levelManager;
  Ref<GameObject> whiteCircle, particles, proPic;
  std::vector<Ref<GameObject>> unlockedItemList;
  Ref<GameObject> starParent;  // its first three children carry the star images
  std::vector<Ref<GameObject>> nextKeyDoor;
  Ref<GameObject> text;  // the level number label
  Ref<GameObject> keyObject;
  int32_t levelNumber = 0;
  int32_t subLevelNumbers = 1;  // next sub-level to play; 4 = none left
  int32_t requiredKeys = 0;     // star total that opens the level
  int32_t slotKeys = 0;
  int32_t scrolViewNumber = 0;
  bool isBonusLevel = false;
  float valueOfScroll = 0;
  bool isOpen = false;
  std::string completeLevelStone, unlockLevelStone, lockImage;
  Ref<Image> selfImage;
  Ref<Text> keyStatus;

  void start() override;

  void playAnimations();
  void checkIsLevelOpen();
  void selectLevel();
  // Start this level without the lock test (the first run's level 1, the world walk). They fail
  // silently without energy or with no job left; the bool forms always return false.
  void PlayByDefaultLevel1();
  bool PlayLevelbetween1to10();
  bool PlayByDefaultLevel11to40();
  bool PlayByDefaultLevel41to80();
  bool PlayByDefaultLevel81to120();
  bool PlayByDefaultLevel100to145();

 private:
  void startWithoutLockTest();
  // The level's record into the economy object; false, logged, when it cannot be read.
  bool loadRecord();
};

}  // namespace zestoria
