/*
 * Gives the game one place to look up stored key texts, key prefixes, service ids, hint texts and
 * small fixed numbers by field name. The members are inline statics, so all code that includes
 * them shares one object per constant. A caller completes a prefix with a number, a name or a step
 * digit, then reads or writes the value under the resulting text and passes the default that
 * belongs to it. Some keys are joined here from other fields, which works because these statics
 * are initialised in declaration order: the parts must stand above the keys built from them. Two
 * tables list the constants by name, with a kind that tells how distinct each text must be.
 */
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zestoria {

// The names of every stored key, plus a few fixed texts and numbers.
//
// The key texts are a persisted format: a key spelled differently loses the player's progress,
// wallet or bought kitchen items. Keep every text exactly as it is, misspellings and case included.
// Many fields are prefixes, completed by plain concatenation with no separator:
// unlockPattyStoves + "2", levelNumber + std::to_string(n), unlockItemsStatus + object name.
// A key holds a 32-bit integer unless its note says text key. A missing key reads as the default the
// reader passes: 0 unless a ...Default constant stands next to the key. Keys marked "reserved" are
// read and written by nothing; they stay declared so that their names stay taken.
//
// Nothing changes these at run time except checkForWatchVideo and selectedLanguage.
class GameConstants final {
 public:
  // The members are static, so an instance would hold nothing; deleting the constructor turns an
  // accidental one into a compile error.
  GameConstants() = delete;

  // Keys and service ids share one pool because achievment80000CoinsSpent is both an id and a
  // stored key. Texts may repeat: several tap hints read "Tap on plate". For prefixes, also
  // compare the completed forms when adding one: "UNLOCK_PLATE_" with step 2 gives
  // "UNLOCK_PLATE_2", which stays apart from "UNLOCK_PLATE_DOSA_2" because the first is completed
  // by a digit and not by a word.
  enum class Kind {
    key,        // a stored key or key prefix: all of these must stay distinct
    serviceId,  // a games-service id: distinct from each other and from the keys
    text,       // any other text (hints, defaults, tags)
  };
  // Neither member owns its text. The pointer leads to the constant itself, so a check sees the
  // very text that readers use, and the characters behind the name, including those of a built
  // "name[i]", must live as long as the table does.
  struct TextField {
    std::string_view name;  // array entries as "name[i]"
    const std::string* value;
    Kind kind;
  };
  // A pointer to a constexpr number is possible because an inline static member has storage and a
  // single address in the whole program.
  struct NumberField {
    std::string_view name;
    const int* value;
  };
  // Every constant text and number by name, so the table can be checked as data. The two fields
  // written at run time are left out; their start values are checkForWatchVideoDefault and 0.
  static const std::vector<TextField>& allTextFields();
  // C++ cannot list the fields of a class by itself, so a new constant reaches a table, and with
  // it the distinctness check, only by being entered there.
  static const std::vector<NumberField>& allNumberFields();

  // ---- Wallet, stocks and counters
  // Integer keys, read and changed only through ItemsEconomy.
  static inline const std::string totalCoins = "TotalCoins";
  static inline const std::string totalTickets = "TotalTickets";
  // One total for the whole game. The five customerServedTable keys further down are separate
  // values, and nothing in these declarations ties their sum to this one.
  static inline const std::string totalCustomersServed = "TotalCustomersServed";
  // Begins with a lowercase t, unlike "TotalCoins" and "TotalTickets". "TotalEarnedCoins" would
  // name a different key, which would read as 0 for a player who has already earned coins.
  static inline const std::string totalEarnedCoins = "totalEarnedCoins";
  static inline const std::string SpentTotalCoins = "SpentTotalCoins";
  // Gems, energy and cupcakes end in "OfTheGame" while coins and tickets do not, so the text of a
  // wallet key cannot be worked out from a pattern. Take it from the field.
  static inline const std::string totalGems = "TotalGemsOfTheGame";
  static inline const std::string totalEnergy = "TotalEnergyOfTheGame";
  static inline const std::string totalCupCakes = "TotalCupCakesOfTheGame";
  // The minutes text starts with a capital M and the seconds text below with a lowercase s. The
  // two form a pair, so code that saves or clears one should treat the other in the same step.
  static inline const std::string minSavedForEnergy = "MinSavedForEnergy";
  static inline const std::string secSavedForEnergy = "secSavedForEnergy";
  // A stock of boosts still to be used, which goes up and down. It differs from
  // noBurnBoostCounter, which counts the times the power-up was switched on, and from
  // noBurnBoostFirstUse, which is a flag. All three belong to the same boost.
  static inline const std::string numberOfNoBurnBoosts = "TotalNumberOFNoBurnBoosts";
  // The text says "InstantBoosts" without "Cook", although the field has it. The capital F in "OF"
  // is part of this whole group of stock keys.
  static inline const std::string numberOfInstantCookBoosts = "TotalNumberOFInstantBoosts";
  static inline const std::string numberOfCustomerBoosts = "TotalNumberOFCustomersBoosts";
  static inline const std::string numberOfDoubleCoinsBoosts = "TotalNumberOFDoubleCoinsBoosts";
  // Easily confused with the reserved key below, which lacks the word Customer. A stock written
  // under "TotalNumberOFAutoServeBoosts" would be read by nothing, and the player's boosts would
  // seem to be lost.
  static inline const std::string numberOfAutoServeCustomerBoosts = "TotalNumberOFAutoServeCustomerBoosts";
  static inline const std::string numberOfAutoServeBoosts = "TotalNumberOFAutoServeBoosts";  // reserved
  // The sum of the keys the map has counted. For level 4 the won value is under "GotKeyOfLevel4";
  // once it is added here the flag "GotKeyOfLevelisAdded of4" becomes 1. That flag is what keeps a
  // later visit to the map from adding the same key twice.
  static inline const std::string keyValue = "KeyValueOfResturent";
  // Five whole keys, not one prefix with a number appended. A sixth table would need its own
  // field, so that its key is listed and checked like the others.
  static inline const std::string customerServedTable1 = "customerServedTable1";
  static inline const std::string customerServedTable2 = "customerServedTable2";
  static inline const std::string customerServedTable3 = "customerServedTable3";
  static inline const std::string customerServedTable4 = "customerServedTable4";
  static inline const std::string customerServedTable5 = "customerServedTable5";

  // ---- Boost flags and counters
  // First-use flags are 1 once the boost's free first try was given; the on-flags are 1 while a
  // pre-level boost is switched on for the coming level; a counter gains 1 each time the level
  // switches that power-up on.
  static inline const std::string noBurnBoostFirstUse = "noBurnStoveBoostFirstUse";
  // First-use flags are stored for good, so a boost gives its free try once per installation and
  // not once per level. Clearing one of them would hand out the free try again.
  static inline const std::string instantCookBoostFirstUse = "instantCookBoostFirstUse";
  static inline const std::string noAngryCustomerBoostFirstUse = "noAngryCustomerBoostFirstUse";
  // The text starts with "no", but the value has the same sense as in the other first-use flags: 1
  // means the free try was given. Do not invert it when reading.
  static inline const std::string autoServeBoostFirstUse = "noAutoServeBoostFirstUse";
  static inline const std::string doubleCoinsBoostFirstUse = "doubleCoinsBoostFirstUse";
  // The on-flags are stored, unlike the flags a stove works with: Stove::isAutoOn and
  // Stove::isInstantCook live in memory and are set by StoveManager. Changing a stored flag during
  // a level therefore does not by itself change a stove that already has the boost.
  static inline const std::string autoOfCustomer = "isAutoOnOfCustomer";
  static inline const std::string autoOfStoves = "isAutoOnOfStove";
  static inline const std::string instantOfStoves = "isInstantCookingOn";
  static inline const std::string doubleCoins = "isDoubleCoinsOn";
  static inline const std::string autoServeCustomers = "autoServeCustomersOn";
  // Tells that the boost is available, which is a different question from autoServeCustomers, the
  // flag that it is switched on for the coming level. Here the text has a capital A after "is",
  // while the field has a lowercase one.
  static inline const std::string isautoServeCustomersUnlocked = "isAutoServeCustomersUnlocked";
  // Grows with use, while the matching stock shrinks. A player who owned 3 instant-cook boosts and
  // switched one on in two levels has gained 2 here, whatever the stock shows after purchases or
  // gifts. No such counter is declared for the auto-serve boost.
  static inline const std::string instantCookingBoostCounter = "instantCookingBoostCounter";
  static inline const std::string noBurnBoostCounter = "noBurnBoostCounter";
  static inline const std::string doubleCoinsBoostCounter = "doubleCoinsBoostCounter";
  static inline const std::string noAngryBoostCounter = "noAngryBoostCounter";

  // ---- Bonus level
  // "BonusLevel" is 1 while a bonus level is played; the map only ever stores 0.
  static inline const std::string bunusLevelCheck = "BonusLevel";
  // This group spells Bunus in its field names, and in this text too, but the flag above is stored
  // as "BonusLevel". Copy the text from the field instead of retyping it.
  static inline const std::string gemsForBunusLevelPlay = "GemsForBunusLevelPlay";
  static inline const std::string energyForBunusLevelPlay = "EnergyForBunusLevelPlay";  // reserved
  static inline const std::string BunusPlayObjective = "ObjectivePlayButton";

  // ---- Settings, language and installation
  static inline const std::string soundStatus = "SoundStatus";
  // Needed at each read of the setting: the general default of 0 would make a game that has never
  // stored a choice start silent.
  static inline constexpr int soundStatusDefault = 1;  // sound on
  static inline const std::string musicStatus = "MusicStatus";
  // Music has its own key and default, so a player can turn it off and keep the sound effects;
  // neither value follows from the other.
  static inline constexpr int musicStatusDefault = 1;  // music on
  // An integer flag. The chosen file name is in the text key below, whose field name differs by
  // little. Reading one as the type of the other would not give the choice back.
  static inline const std::string isLanguageSelected = "isLanguageSelected";
  // Text key: the file name of the chosen language file.
  static inline const std::string isSeletedLanguage = "isSelectedSelected";
  // Text key: the date of the first start, written once as "MM/dd/yyyy".
  static inline const std::string installDateDay = "installDateDay";
  // Text-key prefix + a downloaded bundle's name: the content hash of the version last downloaded.
  static inline const std::string hashCodeKey = "HashCode";
  // Reserved texts take part in the distinctness rule just like the ones in use. A new feature
  // that needs a mode or a version key must pick another text, even though nothing reads these.
  static inline const std::string oldAppVersion = "OldVersionOfApp";  // reserved
  static inline const std::string isCoinsGiven = "IsCoinsGiven";  // reserved
  static inline const std::string gameMode = "GameMode";  // reserved
  static inline const std::string assetBundelStatus = "AssetBundelStatus";  // reserved
  static inline const std::string isunlockAll = "isunlockAll";  // reserved

  // ---- Energy refill timer and daily spin
  static inline const std::string saveCurrentMinForEnergy = "SaveMinStatuForEnergy";  // reserved
  // An integer key, although its field name is the beginning of energyTimeInMiliSecondsToStore,
  // which holds text. Use the integer access here and the text access there.
  static inline const std::string energyTimeToStore = "SaveSecStatusForEnergy";
  // Text key: a time as decimal text.
  static inline const std::string energyTimeInMiliSecondsToStore = "energyTimeInMiliSecondsToStore";
  // Text and not a number because the key is a text key. It must stay a valid decimal number, as
  // the stored value and the default go through the same conversion; an empty text would not
  // convert.
  static inline const std::string energyTimeInMiliSecondsToStoreDefault = "0";
  // Text key: a time as decimal text.
  static inline const std::string energyTimeInMiliSecondsForDifference =
      "energyTimeInMiliSecondsDorDifference";
  // Stands in until a difference has been stored, so the first calculation works with 120 and not
  // with 0. The quotes belong to it: the reader expects decimal text in both cases.
  static inline const std::string energyTimeInMiliSecondsForDifferenceDefault = "120";
  // The flag beside the text key above: its field and its text say "Store", while the text of the
  // value it belongs to says "Dor". Searching for one spelling will not find both.
  static inline const std::string isEnergyTimeInMiliSecondsStoreForDifference =
      "isEnergyTimeInMiliSecondsStoreForDifference";
  // The field says Saved and the text says Save. Use the field, since
  // "isCurrentTimeSavedForEnergy" would name another key.
  static inline const std::string isCurrentTimeSavedForEnergy = "isCurrentTimeSaveForEnergy";
  // Ends like minSavedForEnergy but is a key of its own. The pair of minutes and seconds above
  // holds a saved time; this one holds a difference.
  static inline const std::string differenceMinSavedForEnergy = "differenceMinSavedForEnergy";
  static inline const std::string energyDownStatus = "EnergyDownStatus";
  // A once-only flag by its key: the store survives a restart, so clearing it would make the
  // first-time path run again for a player who already has progress.
  static inline const std::string firstTimeGiveAssets = "firstTimeGiveAssets";
  static inline const std::string isTimerRunningForEnergy = "isTimerRunningForEnergy";
  // Text key: a time as decimal text.
  static inline const std::string dailySpinInMiliSecondsToStore = "dailySpinInMiliSecondsToStore";
  // Decimal text for the same reason as the energy default. The spin and the energy timer keep
  // separate times, so resetting one leaves the other running.
  static inline const std::string dailySpinInMiliSecondsToStoreDefault = "0";
  static inline const std::string dailySpinDayNum = "dailySpinInDayNum";  // reserved
  // An integer flag that goes with the text key for the spin time. Two keys are used because the
  // default time "0" is itself a number and so does not say whether a spin has taken place.
  static inline const std::string isDailySpinForFirstTime = "isDailySpinForFirstTime";

  // ---- Progress on the map
  // Alone: the level last started. + level number N: 1 once level N is open.
  static inline const std::string levelNumber = "LevelNumber";
  // Alone: the sub-level last started. See levelNumberSubLevels for the per-level count.
  static inline const std::string subLevels = "SubLevelsOfResturent";
  // The highest level reached + 1.
  static inline const std::string levelNum = "MaxLevelNumber";
  // Stars collected, one per finished sub-level.
  static inline const std::string starValue = "StarValueOfResturent";
  // + N: the key value of the sub-level of level N won last. See keyGotIsAddedOf.
  static inline const std::string keyGot = "GotKeyOfLevel";
  // Prefix of the map's once-only flags for counted stars.
  static inline const std::string starGot = "GotoStarOfLevel";
  static inline const std::string isLevelCompleted = "isLevelCompleted";
  // The text starts with a capital S and that of shouldTargetScreenOn with a lowercase one. Both
  // are integer flags with the general default, so a missing key reads as 0.
  static inline const std::string shouldLevelScreenActive = "ShouldLevelScreenActive";
  static inline const std::string shouldTargetScreenOn = "shouldTargetScreenOn";
  static inline const std::string unlockNewWorld = "UnlockNewWorld";
  // An exception to the default of 0. A reader that forgets to pass it would get 0 on a fresh
  // installation, where this constant promises 1.
  static inline constexpr int unlockNewWorldDefault = 1;
  // + a scene object's name: 1 once a level's unlock list switched it on.
  static inline const std::string unlockItemsStatus = "UnlockItemWithName_";
  // Upgrade steps bought for kitchen table layout 0 (table2...: layout 1).
  static inline const std::string table1UpgradeCounts = "table1UpgradeCounts";
  // The number in the name is one higher than the layout index: table1 belongs to layout 0 and
  // table2 to layout 1. Choose the key by index plus one, or a purchase is counted for the
  // neighbouring layout.
  static inline const std::string table2UpgradeCounts = "table2UpgradeCounts";
  static inline const std::string table3UpgradeCounts = "table3UpgradeCounts";  // reserved
  static inline const std::string table4UpgradeCounts = "table4UpgradeCounts";  // reserved
  // Close to two live texts, "GotoStarOfLevel" and "StarValueOfResturent". Star code should go
  // through starGot and starValue, since a value stored here would be read by nothing.
  static inline const std::string levelStar = "StarsOfLevel";  // reserved
  static inline const std::string scrolValueConstant = "ScrolValueConstant";  // reserved
  // Begins with the text of levelNumber, yet cannot collide with it: that prefix is completed by a
  // number, so level 7 gives "LevelNumber7" and not a word. The same holds for the reserved index
  // key below.
  static inline const std::string levelNumberItemUnlock = "LevelNumberItemUnlock";  // reserved
  static inline const std::string levelNumberItemUnlockIndex = "LevelNumberItemUnlockIndex";  // reserved
  static inline const std::string selectedLevelTimeOfCustomer = "SelectedLevelTimeOfCustomer";  // reserved
  static inline const std::string selectedLevelTargetCustomers = "SelectedLevelTargetCustomers";  // reserved
  static inline const std::string selectedLevelTotalCustomers = "SelectedLevelTotalCustomers";  // reserved
  // Here and in the next line the text says something quite different from the field name. Someone
  // who finds "NumberForGiveDataToGP" in a player's stored data has to search by text to get back
  // to the field.
  static inline const std::string categoryNumber = "NumberForGiveDataToGP";  // reserved
  static inline const std::string modeNumber = "EnvoinmentEffectNumber";  // reserved
  static inline const std::string gamePlayNumber = "GamePlayNumber";  // reserved
  static inline const std::string starsOfGamePlay = "StarsOfGamePlay";  // reserved
  static inline const std::string currentLevelOfCategoryNumber = "CurrentLevelOfCategoryNumber";  // reserved
  static inline const std::string unlockCrediteCardMachine = "unlockedCrediteCardMachine";  // reserved
  static inline const std::string unlockScanningMachine = "unlockedMobileScanningMachine";  // reserved

  // ---- Dialogs, counters and achievements
  static inline const std::string dialogueCounter = "DialogueCounter";
  // Counts are stored, so they go on across levels and restarts unless the code that uses them
  // sets them back. The same goes for the customer variant below.
  static inline const std::string wantMoreTimeCounter = "wantMoreTimeCounter";
  static inline const std::string wantMoreCustomersCounter = "wantMoreCustomersCounter";
  static inline const std::string customerServingCounter = "CustomerServingCounter";
  // Two counters exist for dishes, this one and the one for achievements below. They start with D
  // and d and are stored apart, so resetting the first does not take away progress towards an
  // achievement. An event that should count for both must raise both.
  static inline const std::string dishServingCounter = "DishServingCounter";
  static inline const std::string dishServingCounterForAchive = "dishServingCounterForAchive";
  // The second letter is a capital R as well. Drinks follow the same split as dishes: a general
  // counter here and an achievement counter below.
  static inline const std::string drinkServingCounter = "DRinkServingCounter";
  static inline const std::string drinkServingCounterForAchive = "drinkServingCounterForAchive";
  static inline const std::string isRobotDialogueShown = "isRobotDialogueShown";  // reserved
  static inline const std::string isCandyDialogueShown = "isCandyDialogueShown";  // reserved
  static inline const std::string rateUsDialogueStatus = "rateUsStatusDialogue";  // reserved
  static inline const std::string adsCounter = "AdsCounter";  // reserved
  static inline const std::string adsCounterForLevelComplete = "AdsCounterForLevelComplete";  // reserved
  static inline const std::string adsCounterForLevelFail = "AdsCounterForLevelFail";  // reserved
  static inline const std::string adsCounterForLevelSelection = "AdsCounterForLevelSelection";  // reserved
  // Ends in an underscore, as a prefix would, while achievementCollectCounter below does not.
  // Neither may be taken for a new purpose.
  static inline const std::string achievementCounter = "achievementCounter_";  // reserved
  static inline const std::string achievementCollectCounter = "achievementCollectCounter";  // reserved
  static inline const std::string totalScore = "TotalScore";  // reserved
  // reserved
  static inline const std::string isDataLoadedForPlayerAchievements = "LoadDataForAchievement_Android";
  static inline const std::string isDataLoadedForPlayerStats = "LoadDataForPlayerStat_Android";  // reserved
  // The field says 8000 and the text 80000. The live flag for that achievement is
  // achievment80000CoinsSpent near the end of the class, whose service id doubles as its key.
  static inline const std::string achievment8000CoinsSpentUnlocked = "80000CoinsSpentUnlocked";  // reserved

  // ---- Tutorial flags
  // 1 once that hint was shown or that step done; never reset.
  static inline const std::string resturenItemToturial = "ResturentItemTotrila";  // reserved
  // + a tutorial level's number: 1 once that level's tutorial objects lost their taps.
  static inline const std::string tutorialLevel1Status = "TutorialLevel1Status";
  // Each hint has its own flag, so a player who left half-way sees the remaining hints and not the
  // finished ones. A missing flag reads as 0, which means that a hint added later, with a new key,
  // is still shown to existing players.
  static inline const std::string pattyToturial = "isPattyTutorialPlayed";
  static inline const std::string shashlikToturial = "isShashlikTutorialPlayed";  // reserved
  static inline const std::string fishToturial = "isFishTutorialPlayed";  // reserved
  // Drinks are spread over several flags: cold drink, coffee, soda, lassi, sugar cane and lemon
  // each have their own. Finishing one hint says nothing about another.
  static inline const std::string coldDrinkToturial = "isColdDrinkTutorialPlayed";
  static inline const std::string cofeeDrinkToturial = "isCofeeDrinkTutorialPlayed";
  static inline const std::string wafleToturial = "isWafleTutorialPlayed";
  static inline const std::string ovenCakeToturial = "isOvenCakeTutorialPlayed";
  // Differs from cakePlateToturial by word order alone: "isPlateCakeTutorialPlayed" here,
  // "isCakePlateTutorialPlayed" there. Both are in use, so swapping them would silence one hint
  // and repeat the other.
  static inline const std::string plateCakeToturial = "isPlateCakeTutorialPlayed";
  static inline const std::string CakeBowlToturial = "isCakeBowlTutorialPlayed";
  static inline const std::string CakeCreamWhiteToturial = "isCakeCreamWhiteTutorialPlayed";
  // The four egg flags follow the steps of one dish: button, cooked egg, plate, bread on the
  // plate. Their texts leave out the word Breakfast that the fields carry.
  static inline const std::string BreakfastEggButtonToturial = "isEggButtonTutorialPlayed";
  static inline const std::string BreakfastEggCookedButtonToturial = "isEggCookedTutorialPlayed";
  static inline const std::string BreakfastEggPlateButtonToturial = "isEggPlateTutorialPlayed";
  static inline const std::string BreakfastEggPlateBreadButtonToturial = "isEggPlateBreadTutorialPlayed";
  // Three flags for one food again: the source, the stove and the plate. Each is stored apart, so
  // the steps can be shown one at a time and remembered one by one.
  static inline const std::string BreakfastPanCakeButtonToturial = "isPanCakeTutorialPlayed";
  static inline const std::string BreakfastPanCakeStoveToturial = "isPanCakeStoveTutorialPlayed";
  static inline const std::string BreakfastPanCakePlateToturial = "isPanCakePlateTutorialPlayed";
  static inline const std::string BreakfastD3Toturial = "isD3TutorialPlayed";
  static inline const std::string BreakfastD4Toturial = "isD4TutorialPlayed";
  // From here to FishStoveturial the texts end in "TutorialDone", while the ones above and those
  // that follow end in "TutorialPlayed". The ending is often all that separates two keys, so it
  // must be copied along with the rest.
  static inline const std::string LobsterButtonToturial = "isLobsterTutorialDone";
  static inline const std::string SoupReadyToturial = "isSoupReadyTutorialDone";
  // The field has three letters p in Gapppay and the text has two, and both say Goal where the
  // stove keys say Gol. The same goes for the three fields below.
  static inline const std::string GoalGapppayReadyToturial = "isGoalGappayReadyTutorialDone";
  static inline const std::string GoalGapppayStoveReadyToturial = "isGoalGappayStoveReadyTutorialDone";
  static inline const std::string GoalGapppayWaterReadyToturial = "isGoalGappayWaterReadyTutorialDone";
  static inline const std::string GoalGapppayPlateReadyToturial = "isGoalGappayPlateReadyTutorialDone";
  // Only the source and the plate have a flag for this food. The foods around it have a third one
  // for the stove.
  static inline const std::string NarialReadyToturial = "isNarialReadyTutorialDone";
  static inline const std::string NarialPlateReadyToturial = "isNarialPlateReadyTutorialDone";
  static inline const std::string GhulabJaminReadyToturial = "isGhulabJaminReadyTutorialDone";
  static inline const std::string GhulabJaminStoveReadyToturial = "isGhulabJaminStoveReadyTutorialDone";
  static inline const std::string GhulabJaminPlateReadyToturial = "isGhulabJaminPlateReadyTutorialDone";
  // The shorter text "isBreadReadyTutorialDone" and "isBreadStoveReadyTutorialDone" below are
  // separate flags. The plate's field has a capital L in PLate, which its text does not repeat.
  static inline const std::string BreadReadyToturial = "isBreadReadyTutorialDone";
  static inline const std::string BreadStoveReadyToturial = "isBreadStoveReadyTutorialDone";
  static inline const std::string BreadPLateReadyToturial = "isBreadPlateReadyTutorialDone";
  // "isFishTutorialDone" and the reserved "isFishTutorialPlayed" of fishToturial are different
  // keys. The one in use for the fish button is this one.
  static inline const std::string FishButtonturial = "isFishTutorialDone";
  static inline const std::string FishSaladturial = "isFishSaladTutorialDone";
  static inline const std::string LobsterSaladturial = "isLobsterSaladTutorialDone";
  static inline const std::string LobsterOrangesturial = "isLobsterOrangesTutorialDone";
  static inline const std::string Soupturial = "isSoupTutorialDone";
  static inline const std::string FishPlateturial = "isFishPlateTutorialDone";  // reserved
  // In use, whereas the fish counterpart directly above is reserved. For the fish plate the live
  // flag is fishPlateToturial, whose text ends in "Played".
  static inline const std::string LobsterPlateturial = "isLobsterPlateTutorialDone";
  static inline const std::string FishKatchupturial = "isFishKatchupTutorialDone";
  static inline const std::string FishMusurdturial = "isFishMusturdTutorialDone";
  // The live stove flag of the lobster. For the fish stove take fishStoveToturial further down, as
  // the one directly below is reserved.
  static inline const std::string LobsterStoveturial = "isLobsterStoveTutorialDone";
  static inline const std::string FishStoveturial = "isFishStoveTutorialDone";  // reserved
  static inline const std::string sodaDrinkToturial = "isSodaDrinkTutorialPlayed";
  static inline const std::string cakeToturial = "isCakeClickTutorialPlayed";  // reserved
  // The live cake-plate flag in this group; cakeToturial above has "Click" in its text and is
  // reserved. Compare plateCakeToturial, which holds the same words the other way round.
  static inline const std::string cakePlateToturial = "isCakePlateTutorialPlayed";
  static inline const std::string pieMakerToturial = "isPieMakerTutorialPlayed";  // reserved
  static inline const std::string pieToturial = "isPieTutorialPlayed";
  static inline const std::string riceToturial = "isRiceTutorialPlayed";  // reserved
  static inline const std::string noodlesToturial = "isNoodlesTutorialPlayed";  // reserved
  static inline const std::string pattyStoveToturial = "isPattyStoveTutorialPlayed";
  static inline const std::string shashlikStoveToturial = "isShashlikStoveTutorialPlayed";  // reserved
  static inline const std::string fishStoveToturial = "isFishStoveTutorialPlayed";
  static inline const std::string ricePaneToturial = "isRicePaneTutorialPlayed";  // reserved
  // Plate flags are in use for several foods whose source and stove flags are reserved. Check the
  // note on each line before relying on a flag, as a set of names does not mean that the whole set
  // is live.
  static inline const std::string fishPlateToturial = "isFishPlateTutorialPlayed";
  static inline const std::string ricePlateToturial = "isRicePlateTutorialPlayed";
  static inline const std::string pattyPlateToturial = "isPattyPlateTutorialPlayed";
  static inline const std::string shashlikPlateToturial = "isShashlikPlateTutorialPlayed";
  static inline const std::string sausagesBunToturial = "isSausagesBunTutorialPlayed";  // reserved
  static inline const std::string pattyBunToturial = "isPattyBunTutorialPlayed";
  static inline const std::string fishSauceToturial = "isFishSauceTutorialPlayed";  // reserved
  static inline const std::string ManchorianSauceToturial = "isManchorianSauceTutorialPlayed";  // reserved
  static inline const std::string pattySauceToturial = "isPattySauceTutorialPlayed";  // reserved
  static inline const std::string BBQSauceToturial = "isBBQSauceTutorialPlayed";  // reserved
  // Vegetables of the patty have a live flag, but the sauce flag two lines above is reserved, and
  // so is the fish variant below. The field says Vegi, as does the text.
  static inline const std::string pattyVegiToturial = "isPattyVegiTutorialPlayed";
  static inline const std::string shashlikSaladToturial = "isShashlikSaledTutorialPlayed";  // reserved
  static inline const std::string fishVegiToturial = "isFishVegiTutorialPlayed";  // reserved
  static inline const std::string riceSaladToturial = "isRiceSaladTutorialPlayed";  // reserved
  static inline const std::string friesClickedToturial = "isFriesClickedTutorialPlayed";
  static inline const std::string glassClickedToturial = "isGlassClickedTutorialPlayed";  // reserved
  // Outside the food hints: its text follows the "Clicked" form, shared with the fries, glass,
  // rice and noodles flags around it.
  static inline const std::string upgradeClickedToturial = "isUpgradeClickedTutorialPlayed";
  static inline const std::string riceClickedToturial = "isRiceClickedTutorialPlayed";  // reserved
  static inline const std::string noodlesClickedToturial = "isNoodlesClickedTutorialPlayed";  // reserved
  static inline const std::string dosaToturial = "isDosaTutorialPlayed";  // reserved
  static inline const std::string dosaStoveToturial = "isDosaStoveTutorialPlayed";  // reserved
  static inline const std::string dosaPlateToturial = "isDosaPlateTutorialPlayed";
  static inline const std::string dosaSaladToturial = "isDosaSaledTutorialPlayed";  // reserved
  static inline const std::string dosaSauceToturial = "isDosaSauceTutorialPlayed";  // reserved
  static inline const std::string pooriToturial = "isPooriTutorialPlayed";  // reserved
  static inline const std::string pooriPaneToturial = "isPooriPaneTutorialPlayed";  // reserved
  static inline const std::string bhajiToturial = "isBhajiTutorialPlayed";  // reserved
  static inline const std::string bhajiPaneToturial = "isBhajiPaneTutorialPlayed";  // reserved
  // The plate, the salad and the salad plate have live flags, while the sauce, source and pan
  // flags of the same food are reserved. "isPooriSaladTutorialPlayed" and
  // "isPooriSaladPlateTutorialPlayed" differ by one word.
  static inline const std::string pooriPlateToturial = "isPooriPlateTutorialPlayed";
  static inline const std::string pooriSauceToturial = "isPooriSauceTutorialPlayed";  // reserved
  static inline const std::string pooriSaladToturial = "isPooriSaladTutorialPlayed";
  static inline const std::string pooriSaladPlateToturial = "isPooriSaladPlateTutorialPlayed";
  // A lowercase l follows "is" in the text, unlike the other flags of this form. With a capital
  // letter the hint would be stored under a second key and shown again.
  static inline const std::string lassiGlassToturial = "islassiGlassTutorialPlayed";
  // reserved
  static inline const std::string golGappyMakerClickedToturial = "isGolGappyMakerClickedTutorialPlayed";
  static inline const std::string golGappyClickedToturial = "isGolGappyClickedTutorialPlayed";  // reserved
  static inline const std::string jalaibiToturial = "isJalaibiTutorialPlayed";
  static inline const std::string jalaibiStoveToturial = "isJalaibiStoveTutorialPlayed";  // reserved
  static inline const std::string jalaibiPlateToturial = "isJalaibiPlateTutorialPlayed";  // reserved
  static inline const std::string kheerToturial = "isKheerTutorialPlayed";  // reserved
  static inline const std::string gulabJamanToturial = "isGulabJamanTutorialPlayed";  // reserved
  static inline const std::string prathaToturial = "isPrathaTutorialPlayed";  // reserved
  static inline const std::string prathaPaneToturial = "isPrathaPaneTutorialPlayed";  // reserved
  static inline const std::string kababToturial = "isKababTutorialPlayed";  // reserved
  static inline const std::string kababPaneToturial = "isKababPaneTutorialPlayed";  // reserved
  static inline const std::string prathaPlateToturial = "isPrathaPlateTutorialPlayed";
  static inline const std::string prathaSauceToturial = "isPrathaSauceTutorialPlayed";  // reserved
  static inline const std::string prathaSaladToturial = "isPrathaSaladTutorialPlayed";  // reserved
  static inline const std::string sheeraPlateToturial = "isSheeraPlateTutorialPlayed";
  // The text runs "is" and "suger" together with a single s. Splitting it into a tidier spelling
  // would lose the flag of a player who has seen the hint.
  static inline const std::string sugerCaneGlassToturial = "isugerCaneTutorialPlayed";
  static inline const std::string tandoorClickedToturial = "tanddorClickedTutorialPlayed";  // reserved
  // Has no "is" in front, like the reserved flag above it, where the text says "tanddor" with a
  // double d.
  static inline const std::string nanClickedToturial = "nanClickedTutorialPlayed";
  static inline const std::string shawarmaBreadToturial = "isShawarmaBreadTutorialPlayed";
  // reserved
  static inline const std::string shawarmaBreadStoveToturial = "isShawarmaBreadStoveTutorialPlayed";
  static inline const std::string shawarmaMeatToturial = "isShawarmaMeatTutorialPlayed";  // reserved
  // reserved
  static inline const std::string shawarmaMeatStoveToturial = "isShawarmaMeatStoveTutorialPlayed";
  static inline const std::string shawarmaPlateToturial = "isShawarmaPlateTutorialPlayed";
  static inline const std::string shawarmaSouceToturial = "isShawarmaSouceTutorialPlayed";  // reserved
  static inline const std::string shawarmaFriesToturial = "isShawarmaFriesTutorialPlayed";  // reserved
  // reserved
  static inline const std::string shawarmaFriesPlateToturial = "isShawarmaFriesPlateTutorialPlayed";
  static inline const std::string mandiRiceToturial = "isMandiRiceTutorialPlayed";  // reserved
  static inline const std::string mandiRiceStoveToturial = "isMandiRiceStoveTutorialPlayed";  // reserved
  static inline const std::string mandiMeatToturial = "isMandiMeatTutorialPlayed";  // reserved
  static inline const std::string mandiMeatStoveToturial = "isMandiMeatStoveTutorialPlayed";  // reserved
  static inline const std::string mandiPlateToturial = "isMandiPlateTutorialPlayed";
  static inline const std::string mandiSaladToturial = "isMandiSaladTutorialPlayed";  // reserved
  // Souce is the spelling in both field and text. The sauce of this food has a live flag, while
  // its salad flag is reserved.
  static inline const std::string mandiSouceToturial = "isMandiSouceTutorialPlayed";
  static inline const std::string coffeeToturial = "isCoffeeTutorialPlayed";
  // reserved
  static inline const std::string hummusMachineClickedToturial = "hummusMachineClickedTutorialPlayed";
  static inline const std::string hummusClickedToturial = "hummusClickedTutorialPlayed";
  // Follows neither ending used above: no "is", no "Played" and no "Done". The field and its text
  // are the same word.
  static inline const std::string LemonDrinkTutorial = "LemonDrinkTutorial";
  // + side-target number 1 to 3: 1 once that side target's tutorial ran.
  static inline const std::string runtutorialForSideTarget = "RunTutorialForSideTarget_";

  // ---- Stored prices and times
  // One key per price or time property of ItemsEconomy; the designer-set field of the property is
  // the default.
  static inline const std::string priceOfPattyBun = "priceOfPattyBun";
  // The stored value wins over the designer-set one as soon as it exists. With a designer price of
  // 15 and nothing stored the read gives 15; after an upgrade stores 20 it gives 20, and a later
  // change of the designer price no longer reaches that player.
  static inline const std::string priceOfPatty = "priceOfPatty";
  static inline const std::string priceOfFishPatty = "priceOfFishPatty";
  static inline const std::string priceOfShashlik = "priceOfShashlik";
  // The field says Lettuce and the text says LEmon, with a capital E. The tomato and onion keys
  // below follow their field names.
  static inline const std::string priceOfVegitable_Lettuce_Salad = "priceOfVegitable_LEmon_Salad";
  static inline const std::string priceOfChinies_Rice_Salad = "priceOfChinies_Rice_Salad";
  static inline const std::string priceOfVegitable_Tomato_Salad = "priceOfVegitable_Tomato_Salad";
  static inline const std::string priceOfOnion_Mix_Salad = "priceOfOnion_Mix_Salad";
  // The final underscore is part of this whole key; it does not wait for a step digit as the
  // upgrade prefixes do. Some price keys have it and others do not, so it has to be copied as it
  // stands.
  static inline const std::string priceOfSauce = "priceOfSauce_";
  static inline const std::string priceOfChinies_Rice_Sauce = "priceOfChinies_Rice_Sauce_";
  static inline const std::string priceOfKitchup = "priceOfKitchup_";
  static inline const std::string priceOfBBQ_Sauce = "priceOfBBQSauce_";
  // Three sauce prices start alike. This one and the hot-dog sauce have no final underscore, while
  // the plain sauce, the rice sauce and the BBQ sauce do.
  static inline const std::string priceOfPattyBunSauce = "priceOfPattyBunSauce";
  static inline const std::string priceOfHotDog = "priceOfHotDog";
  // The text is "priceOfSausages", so a search for "priceOfFish" in stored data finds the fish
  // patty's price and not this one.
  static inline const std::string priceOfFish = "priceOfSausages";
  static inline const std::string priceOfChiniesRice = "priceOfChiniesRice";
  static inline const std::string priceOfIceCreamTopping = "priceOfIceCreamTopping";
  static inline const std::string priceOfDonutTopping = "priceOfDonutTopping";
  static inline const std::string priceOfCupCakeSyrup = "priceOfCupCakeSyrup";
  static inline const std::string priceOfCupCake = "priceOfCupCake";
  static inline const std::string priceOfDonut = "priceOfDonut";
  static inline const std::string priceOfPudding = "priceOfPudding";
  static inline const std::string priceOfPie = "priceOfPie";
  static inline const std::string priceOfPastrie = "priceOfPastrie";
  static inline const std::string priceOfDonutSyrup = "priceOfDonutSyrup";
  static inline const std::string priceOfHotDogSauce = "priceOfHotDogSauce";
  // Cold drinks have four prices: general, breakfast, lemon and soda. They are separate whole
  // keys, so raising one leaves the others as they were.
  static inline const std::string priceOfColdDrink = "priceOfColdDrink";
  static inline const std::string priceOfBreakfastColdDrink = "priceOfBreakfastColdDrink";
  static inline const std::string priceOfLemonColdDrink = "priceOfLemonColdDrink";
  static inline const std::string priceOfSodaColdDrink = "priceOfSodaColdDrink";
  static inline const std::string priceOfIceCream = "priceOfIceCream";
  static inline const std::string priceOfShakeGlass = "priceOfShakeGlass";
  static inline const std::string priceOfFries = "priceOfFries";
  static inline const std::string priceOfCake = "priceOfCake";
  static inline const std::string priceOfNoodles = "priceOfNoodles";
  // The text is in the plural. priceOfChiniesRice and priceOfMandiRice are prices of their own
  // under other keys.
  static inline const std::string priceOfRice = "priceOfRices";
  // Cooking and burning times are stored under separate keys, so an upgrade can shorten the cook
  // and leave the time to take the food off unchanged. A stove reads them through storedSeconds,
  // which counts a negative value as 0: a stored -5 cooks at once.
  static inline const std::string timerOfCookingPattyStove = "timerOfCookingPattyStove";
  static inline const std::string timerOfCookingCakeStove = "timerOfCookingCakeStove";
  static inline const std::string timerOfCookingShashlikStove = "timerOfCookingShashlikStove";
  // Names no food, unlike the stove keys around it, and goes with timerOfBurnStove below. A change
  // here is not seen by a stove that has a key for its own food.
  static inline const std::string timerOfCookingStove = "timerOfCookingStove";
  static inline const std::string timerOfBurnStove = "timerOfBurnStove";
  static inline const std::string timerOfCookingOven = "timerOfCookingOven";
  // The field says Burn and the text says Burning, while the general stove key above says Burn in
  // both.
  static inline const std::string timerOfBurnOven = "timerOfBurningOven";
  static inline const std::string instantCookingTime = "instantCookingTimeOfStove";
  static inline const std::string timerOfCookingFishStove = "timerOfCookingFishStove";
  static inline const std::string timerOfCookingChiniesRiceStove = "timerOfCookingChiniesRiceStove";
  static inline const std::string timerOfBurningPattyStove = "timerOfBurningPattyStove";
  static inline const std::string timerOfBurningCakeStove = "timerOfBurningCakeStove";
  static inline const std::string timerOfBurningFishStove = "timerOfBurningFishStove";
  static inline const std::string timerOfBurningShashlikStove = "timerOfBurningShashlikStove";
  static inline const std::string timerOfBurningChiniesRiceStove = "timerOfBurningChiniesRiceStove";
  static inline const std::string timerOfJuicer = "timerOfJuicer";
  static inline const std::string timerOfWafle = "timerOfWafle";
  // The O in "SOda" is a capital. The price key for soda, "priceOfSodaColdDrink", spells it the
  // usual way.
  static inline const std::string timerOfSodaMachine = "timerOfSOdaMachine";
  static inline const std::string timerOfIceCream = "timerOfIceCream";
  static inline const std::string timerOfFryer = "timerOfFryer";
  static inline const std::string timerOfCakeMaking = "timerOfCakeMaking";
  static inline const std::string timerOfPieMaking = "timerOfPieMaking";
  // Written "timerOfGolGappyMaking" with a capital G, which the field has in lowercase. The price
  // key below adds a final underscore that this one lacks.
  static inline const std::string timerOfgolGappyMaking = "timerOfGolGappyMaking";
  static inline const std::string priceOfGolGappy = "priceOfGolGappy_";
  static inline const std::string priceOfLassiGlass = "priceOfLassiGlass_";
  static inline const std::string timerOfChattiLasi = "timerOfChattiLasi_";
  // From here on several time keys end in an underscore too. It closes the key and takes no
  // number.
  static inline const std::string timerOfCookingBhajiStove = "timerOfCookingBhajiStove_";
  // The field has a lowercase b after Burning and the text a capital B.
  static inline const std::string timerOfBurningbhajiStove = "timerOfBurningBhajiStove_";
  static inline const std::string priceOfBhaji = "priceOfBhaji_";
  static inline const std::string priceOfPoori = "priceOfPoori_";
  static inline const std::string timerOfCookingPooriStove = "timerOfCookingPooriStove_";
  static inline const std::string timerOfBurningPooriStove = "timerOfBurningPooriStove_";
  static inline const std::string timerOfCookingDosaStove = "timerOfCookingDosaStove_";
  static inline const std::string timerOfBurningDosaStove = "timerOfBurningDosaStove_";
  static inline const std::string priceOfDosa = "priceOfDosa_";
  static inline const std::string priceOfDosaSalad = "priceOfDosaSalad_";
  static inline const std::string priceOfDosaSauce = "priceOfDosaSauce_";
  static inline const std::string priceOfPooriSauce = "priceOfPooriSauce_";
  static inline const std::string priceOfPooriSalad = "priceOfPooriSalad_";
  static inline const std::string timerOfCookingKababStove = "timerOfCookingKababStove_";
  static inline const std::string timerOfBurningKababStove = "timerOfBurningKababStove_";
  static inline const std::string priceOfKabab = "priceOfKabab_";
  static inline const std::string priceOfKheer = "priceOfKheer_";
  // Spelled GulabJaman for the price, while the stove, plate and price-step keys say GHULABJAMIN.
  // Two spellings mean two sets of keys, so follow the field in question.
  static inline const std::string priceOfGulabJaman = "priceOfGulabJaman_";
  static inline const std::string timerOfCookingPrathaStove = "timerOfCookingPrathaStove_";
  static inline const std::string timerOfBurningPrathaStove = "timerOfBurningPrathaStove_";
  static inline const std::string priceOfJalaibi = "priceOfJalaibi_";
  // A maker's time without an underscore, directly before a price that has one.
  static inline const std::string timerOfTandoor = "timerOfTandoor";
  static inline const std::string priceOfNan = "priceOfNan_";
  // Shared by the sugar-cane and the coffee machine: one stored time.
  static inline const std::string timerOfSugerCaneMachine = "timerOfSugerCaneMachine_";
  static inline const std::string priceOfJuiceSugerCane = "priceOfJuiceSugerCane_";
  static inline const std::string priceOfPrathaSalad = "priceOfPrathaSalad_";
  static inline const std::string priceOfPrathaSauce = "priceOfPrathaSauce_";
  static inline const std::string timerOfCookingJalaibiStove = "timerOfCookingJalaibiStove_";
  static inline const std::string timerOfBurningJalaibiStove = "timerOfBurningJalaibiStove_";
  static inline const std::string priceOfPratha = "priceOfPratha_";
  // The bread and meat stoves have separate times: the meat keys below add "Meat" before "Stove".
  // As StoveManager sends the two foods to different lists, check which stove is meant before
  // changing one of them.
  static inline const std::string timerOfCookingShawarmaStove = "timerOfCookingShawarmaStove";
  static inline const std::string timerOfBurningShawarmaStove = "timerOfBurningShawarmaStove";
  static inline const std::string priceOfShawarmaBread = "priceOfShawarmaBread";
  static inline const std::string priceOfShawarmaMeat = "priceOfShawarmaMeat";
  static inline const std::string priceOfShawarmaRedSouce = "priceOfShawarmaRedSouce";
  static inline const std::string priceOfShawarmaFries = "priceOfShawarmaFries";
  static inline const std::string timerOfCookingShawarmaMeatStove = "timerOfCookingShawarmaMeatStove";
  static inline const std::string timerOfBurningShawarmaMeatStove = "timerOfBurningShawarmaMeatStove";
  // The rice cooker's keys carry the whole phrase MandiRiceCooker. The meat of the same dish has
  // its own pair below, so the two parts need not be ready together.
  static inline const std::string timerOfCookingMandiRiceCookerStove = "timerOfCookingMandiRiceCookerStove";
  static inline const std::string timerOfBurningMandiRiceCookerStove = "timerOfBurningMandiRiceCookerStove";
  static inline const std::string timerOfCookingMandiMeatStove = "timerOfCookingMandiMeatStove";
  static inline const std::string timerOfBurningMandiMeatStove = "timerOfBurningMandiMeatStove";
  static inline const std::string priceOfMandiRice = "priceOfMandiRice";
  static inline const std::string priceOfMandiMeat = "priceOfMandiMeat";
  static inline const std::string priceOfMandiSalad = "priceOfMandiSalad";
  static inline const std::string priceOfMandiSouce = "priceOfMandiSouce";
  static inline const std::string priceOfHummus = "priceOfHummus";
  static inline const std::string priceOfCoffee = "priceOfCoffee";
  // The time to make hummus. How many bowls one run gives is stored elsewhere, under
  // upgradeHummusMakingCount.
  static inline const std::string timerOfHummusMachine = "timerOfHummusMachine";

  // ---- Kitchen upgrade steps
  // Prefixes completed by a step digit "0" to "3"; the key of a step holds 1 once it is bought.
  // "UNLOCK_" opens further stoves, plates, glasses or sources; "UPGRADED_" and "UPGRADE_" raise a
  // price or shorten a time.
  static inline const std::string unlockOven = "UNLOCK_OVEN_";  // reserved
  // A stove completes the prefix with its own unlockedNumber: with 2 it looks for
  // "UNLOCK_PATTY_STOVE_2" and opens once that key holds 1. Two stoves of one food with the same
  // number would therefore open together.
  static inline const std::string unlockPattyStoves = "UNLOCK_PATTY_STOVE_";
  static inline const std::string unlockEggStoves = "UNLOCK_EGG_STOVE_";
  // Spelled GHINGA here, and in the price step as well, but GHINGHA for the plates, the oranges
  // and the salad. Joining the wrong spelling to a step gives a key that reads as 0, so the item
  // would look unbought.
  static inline const std::string unlockGhingaStoves = "UNLOCK_GHINGA_STOVE_";
  // StoveManager::upgradeStoves leaves the gol-gappa stoves out, so this prefix is not applied
  // through that call. The field and the text both have three letters P in a row.
  static inline const std::string unlockGolGapppayStoves = "UNLOCK_GOLGAPPPAY_STOVE_";
  static inline const std::string unlockPanCakeStoves = "UNLOCK_PANCAKE_STOVE_";
  static inline const std::string unlockFishChineseStoves = "UNLOCK_FISHCHINESE_STOVE_";
  static inline const std::string unlockPlatterStoves = "UNLOCK_PLATTER_STOVE_";
  static inline const std::string unlockGhulabJaminStoves = "UNLOCK_GHULABJAMIN_STOVE_";
  static inline const std::string unlockNarialStoves = "UNLOCK_NARIAL_STOVE_";
  static inline const std::string unlockCakeStoves = "UNLOCK_CAKE_STOVE_";
  static inline const std::string unlockShashlikStoves = "UNLOCK_SHASHLIK_STOVE_";
  static inline const std::string unlockFishStoves = "UNLOCK_FISH_STOVE_";
  // The field has underscores inside it, unlike the other stove prefixes, and so do the salad,
  // juice and coffee-cup fields further down.
  static inline const std::string unlock_Chinies_Rice_Stoves = "UNLOCK_CHINIES_RICE_STOVE_";
  // The plate prefix of a food differs from its stove prefix by one word. Step 1 gives
  // "UNLOCK_PANCAKE_PLATE_1" and "UNLOCK_PANCAKE_STOVE_1", which are bought and stored apart.
  static inline const std::string unlockPanCakePlates = "UNLOCK_PANCAKE_PLATE_";
  static inline const std::string unlockFishChinesePlates = "UNLOCK_FISHCHINESE_PLATE_";
  static inline const std::string unlockPlatterPlates = "UNLOCK_PLATTER_PLATE_";
  static inline const std::string unlockGhulabJaminPlates = "UNLOCK_GHULABJAMIN_PLATE_";
  static inline const std::string unlockNarialPlates = "UNLOCK_NARIAL_PLATE_";
  // The beginning of several longer prefixes, among them "UNLOCK_PLATE_SCENE_2_" and
  // "UNLOCK_PLATE_DOSA_". Compare whole keys: a test for "starts with UNLOCK_PLATE_" would also
  // take in the plates of other dishes.
  static inline const std::string unlockPlates = "UNLOCK_PLATE_";
  static inline const std::string unlockEggPlates = "UNLOCK_EGG_PLATE_";
  static inline const std::string unlockGhinghaPlates = "UNLOCK_GHINGHA_PLATE_";
  static inline const std::string unlockGolGappayPlates = "UNLOCK_GOLGAPPAY_PLATE_";
  static inline const std::string unlockCakePlates = "UNLOCK_CAKE_PLATE_";
  static inline const std::string unlockFishPlates = "UNLOCK_FISH_PLATE_";
  // The 2 in the middle belongs to the fixed text and is not a step. Step 1 gives
  // "UNLOCK_PLATE_SCENE_2_1".
  static inline const std::string unlockScene2Plates = "UNLOCK_PLATE_SCENE_2_";
  static inline const std::string unlockScene2PlateRice = "UNLOCK_PLATE_RICE_SCENE_2_";
  // Soda and ice cream use longer texts with this same beginning. Step 1 gives
  // "UNLOCK_JUICE_GLASSES_1" here and "UNLOCK_JUICE_GLASSES_SODA_1" there, so the completed keys
  // do not meet.
  static inline const std::string unlockJuiceGlasses = "UNLOCK_JUICE_GLASSES_";
  static inline const std::string unlockBurgerJuiceGlasses = "UNLOCK_BURGJUICE_GLASSES_";
  static inline const std::string unlockLemonJuiceGlasses = "UNLOCK_LEMONJUICE_GLASSES_";
  // Coffee appears in four prefixes of this section and the next: this one, the breakfast glasses,
  // the coffee glasses and the cups. The words stand in a different order in each, so choose by
  // the full text.
  static inline const std::string unlockBREAKFST_COFFEE = "UNLOCK_BREAKFASTCOFFEE_GLASSES_";
  static inline const std::string unlockDrinkGlasses = "UNLOCK_DRINK_GLASSES_";
  static inline const std::string unlockCoffeeBreakFastGlasses = "UNLOCK_COFFEEBREAKFAST_GLASSES_";
  static inline const std::string unlockSoupGlasses = "UNLOCK_SOUP_GLASSES_";
  static inline const std::string unlockWafleGlasses = "UNLOCK_WAFLE_GLASSES_";
  static inline const std::string unlockCoffeeGlasses = "UNLOCK_COFFEE_GLASSES_";
  static inline const std::string unlockSodaGlasses = "UNLOCK_JUICE_GLASSES_SODA_";
  static inline const std::string unlockIceCreamGlasses = "UNLOCK_JUICE_GLASSES_ICE_CREAM_";
  // Completed by unlockFriesPacketsSoup or unlockFriesPacketsCoins below.
  static inline const std::string unlockFriesPackets = "UNLOCK_FRIES_PACKET_";
  static inline const std::string unlockTomato = "UNLOCK_TOMATO_";
  static inline const std::string unlockBread = "UNLOCK_BREAD_";
  // Reserved, though its text begins the live stove and plate prefixes of the fish. Giving it a
  // digit would not touch them, but nothing would read the result.
  static inline const std::string unlockFish = "UNLOCK_FISH_";  // reserved
  static inline const std::string unlockGhinghaOranges = "UNLOCK_GHINGHA_ORANGES_";
  static inline const std::string unlockGolGapppayDhee = "UNLOCK_GOLGAPPPA_DHEE_";
  static inline const std::string unlockCheese = "UNLOCK_CHEESE_";
  // The three creams put the colour directly after CREAM with no underscore between, as do the
  // berry and chocolate add-ons below.
  static inline const std::string unlockYellowCream = "UNLOCK_CREAMYELLOW_";
  static inline const std::string unlockRedCream = "UNLOCK_CREAMRED_";
  static inline const std::string unlockPurpleCream = "UNLOCK_CREAMPURPLE_";
  static inline const std::string unlockCoffeeMugsAdOn = "UNLOCK_COFFEEMUGS_";
  static inline const std::string unlockStrawbrryAdOn = "UNLOCK_STRWBRYYADON_";
  static inline const std::string unlockPurpleBerryAdOn = "UNLOCK_PURPLEBERRYADON_";
  static inline const std::string unlockChocolateAdOn = "UNLOCK_CHOCOLATEADON_";
  static inline const std::string unlockOnionSalad = "UNLOCK_ONION_SALAD_";
  static inline const std::string unlockLettuce = "UNLOCK_LETTUCE_";
  static inline const std::string unlockButter = "UNLOCK_BUTTER_";
  // Begins the plate and oranges prefixes of the same food. They stay apart once completed, since
  // a digit follows here and a word follows there.
  static inline const std::string unlockGhingha = "UNLOCK_GHINGHA_";
  static inline const std::string unlockChinies_Rice_Salad = "UNLOCK_CHINIES_RICE_SALAD_";
  // Spelled KITCHUP for this source, but KATCHUP for the fish and platter ones below. All three
  // are in use.
  static inline const std::string unlockKitchup = "UNLOCK_KITCHUP_";
  // One C is missing in the text, which reads CHIKEN, while the field has the usual spelling.
  static inline const std::string unlockChicken = "UNLOCK_CHIKEN_";
  static inline const std::string unlockFishKatchup = "UNLOCK_FISHKATCHUP_";
  static inline const std::string unlockPlatterKatchup = "UNLOCK_PLATTERKATCHUP_";
  // The field says Musterd and the text MUSTERED, with one letter more. The tutorial flag for the
  // same sauce uses a third spelling.
  static inline const std::string unlockFishMusterd = "UNLOCK_FISHMUSTERED_";
  static inline const std::string unlockBBQSauce = "UNLOCK_BBQ_SAUCE_";
  static inline const std::string unlockSauce = "UNLOCK_SAUCE_";
  static inline const std::string unlockPanCakeADon = "UNLOCK_PANCAKE_ADON_";
  static inline const std::string unlockFishSaladADon = "UNLOCK_FISHSALAD_ADON_";
  static inline const std::string unlockPlatterSaladADon = "UNLOCK_PLATTERSALAD_ADON_";
  // No underscore before the step digit.
  static inline const std::string unlockChiniesRiceSauce = "UNLOCK_CHINIES_RICE_SAUCE";
  // + a machine or maker prefix + step: the price steps of what that machine makes.
  static inline const std::string coinsUpgraded = "UPGRADED_COINS_";
  // "UPGRADED_" keys mark bought steps, they do not hold the new price: the price itself is under
  // its own price key. A purchase thus has two results that have to agree, the step flag and the
  // stored price.
  static inline const std::string meatPattyUpgraded = "UPGRADED_MEAT_PATTY_";
  // The breakfast prefixes put BREAKFAST before the food in the text, while most of the fields put
  // it after.
  static inline const std::string breadBreakfastUpgraded = "UPGRADED_BREAKFAST_BREAD_";
  static inline const std::string eggBreakfastUpgraded = "UPGRADED_BREAKFAST_EGG_";
  static inline const std::string lobsterUpgraded = "UPGRADED_LOBSTER_";
  // Uses the spelling GHINGA like the stove prefix, although the field says ghingha. The salad
  // step below has GHINGHA in its text.
  static inline const std::string ghinghaUpgraded = "UPGRADED_GHINGA_";
  // There are two pancake prefixes, this one with BREAKFAST in its text and panCakeUpgraded below
  // without it. They are stored apart, so a step bought under one does not show under the other.
  static inline const std::string panCakeBreakfastUpgraded = "UPGRADED_BREAKFAST_PANCAKE_";
  static inline const std::string fishBreakfastUpgraded = "UPGRADED_BREAKFAST_FISH_";
  static inline const std::string PlatterBreadUpgraded = "UPGRADED_PLATER_BREAD_";
  static inline const std::string GhulabJaminUpgraded = "UPGRADED_GHULABJAMIN_";
  static inline const std::string NarialUpgraded = "UPGRADED_NARIAL_";
  static inline const std::string GolGapppayUpgraded = "UPGRADED_GOLGAPPPAY_";
  // The water's steps are separate from those of the food itself: there is no underscore before
  // WATER, so "UPGRADED_GOLGAPPPAY_" is not the beginning of this text.
  static inline const std::string GolGapppayWaterUpgraded = "UPGRADED_GOLGAPPPAYWATER_";
  static inline const std::string meatCakeUpgraded = "UPGRADED_MEAT_CAKE_";
  static inline const std::string meatShashlikUpgraded = "UPGRADED_MEAT_SHASHLIK_";
  static inline const std::string dessertUpgraded = "UPGRADED_DESSERT_";  // reserved
  static inline const std::string donutUpgraded = "DONUT_DESSERT_UPGRADE_";  // reserved
  static inline const std::string meatFishUpgraded = "UPGRADED_MEAT_FISH_";
  static inline const std::string panCakeUpgraded = "UPGRADED_PANCAKE_";
  static inline const std::string butterBreakfastUpgraded = "UPGRADED_BREAKFAST_BUTTER_";
  static inline const std::string GhinghaSaladUpgraded = "UPGRADED_GHINGHA_SALAD_";
  static inline const std::string chiniesRiceUpgraded = "UPGRADED_CHINIES_RICE_";
  // CUP_CAKE here and MEAT_CAKE above are different items. The stock of cupcakes is a third thing,
  // the counter totalCupCakes.
  static inline const std::string cupCakeUpgraded = "UPGRADED_CUP_CAKE_";
  static inline const std::string sauceUpgraded = "UPGRADED_SAUCE_";  // reserved
  static inline const std::string upgradeHotDogBurger = "UNLOCK_HOT_DOG_BURGER_";  // reserved
  // Put after coinsUpgraded, a maker prefix names a price step: step 2 gives
  // "UPGRADED_COINS_UPGRADE_CAKE_MAKER_2". Without coinsUpgraded the same step is
  // "UPGRADE_CAKE_MAKER_2", the maker's own upgrade. The order of the parts matters, as the fries
  // packet's price key joins them the other way round.
  static inline const std::string upgradeCakeMaker = "UPGRADE_CAKE_MAKER_";
  static inline const std::string upgradePieMaker = "UPGRADE_PIE_MAKER_";
  static inline const std::string upgradeGolGappyMaker = "UPGRADE_GOL_GAPPY_MAKER_";
  static inline const std::string unlockLassiGlasses = "UNLOCK_LASSI_GLASSES_";
  static inline const std::string unlockBhajiStoves = "UNLOCK_BHAJI_STOVE_";
  static inline const std::string bhajiUpgraded = "UPGRADED_BHAJI_";
  static inline const std::string pooriUpgraded = "UPGRADED_POORI_";
  // Singular in field and text, while the bhaji field above is plural with a singular text. The
  // text decides which key is stored, so the field's form can be ignored.
  static inline const std::string unlockPooriStove = "UNLOCK_POORI_STOVE_";
  static inline const std::string unlockDosaStoves = "UNLOCK_DOSA_STOVE_";
  static inline const std::string dosaUpgraded = "UPGRADED_DOSA_";
  // From the second group of dishes on, several plate prefixes have PLATE in front of the food, as
  // in "UNLOCK_PLATE_DOSA_". The earlier ones have it behind, as in "UNLOCK_FISH_PLATE_".
  static inline const std::string unlockDosaPlates = "UNLOCK_PLATE_DOSA_";
  static inline const std::string unlockPooriPlate = "UNLOCK_PLATE_POORI_";
  // The salad uses UPGRADE and the sauce below UNLOCK, in field and text alike. Elsewhere the
  // field and the text can disagree on this word, so it says little about what a step does.
  static inline const std::string upgradeDosaSalad = "UPGRADE_DOSA_SALAD_";
  static inline const std::string unlockDosaSauce = "UNLOCK_DOSA_SAUCE_";
  // The field says upgrade but the text says UNLOCK, and PORI has one O where the salad below has
  // POORI. Both texts have to stay as they are for bought steps to be found.
  static inline const std::string upgradePooriSauce = "UNLOCK_PORI_SAUCE_";
  static inline const std::string upgradePooriSald = "UNLOCK_POORI_SALAD_";
  static inline const std::string unlockOnionPlate = "UNLOCK_PLATE_ONION_";
  static inline const std::string unlockKababStoves = "UNLOCK_KABAB_STOVE_";
  static inline const std::string kababUpgraded = "UPGRADED_KABAB_";
  static inline const std::string unlockJalaibiPlates = "UNLOCK_PLATE_JALAIBI_";
  static inline const std::string upgradeKheer = "UPGRADE_KHEER_";
  // Not the same family as "UNLOCK_GHULABJAMIN_STOVE_" and its plates. The two spellings keep the
  // steps of the two apart.
  static inline const std::string unlockGulabJaman = "UNLOCK_GULAB_JAMAN_";
  static inline const std::string unlockPrathaStove = "UNLOCK_PRATHA_STOVE_";
  static inline const std::string jalaibiUpgraded = "UPGRADED_JALAIBI_";
  static inline const std::string upgradeTandoor = "UPGRADE_TANDOOR_";
  static inline const std::string unlockJuice_Suger_Cane_Glasses = "UNLOCK_JUICE_SUGER_CANE_GLASSES_";
  static inline const std::string unlockSheeraPlate = "UNLOCK_PLATE_SHEERA_";
  static inline const std::string unlockPrathaPlate = "UNLOCK_PLATE_PRATHA_";
  // Field and text disagree in the same way as for the poori sauce: upgrade in one, UNLOCK in the
  // other. The sauce below follows suit.
  static inline const std::string upgradePrathaSald = "UNLOCK_PRATHA_SALAD_";
  static inline const std::string upgradePrathaSauce = "UNLOCK_PRATHA_SAUCE_";
  static inline const std::string unlockJalaibiStove = "UNLOCK_JALAIBI_STOVE_";
  static inline const std::string prathaUpgraded = "UPGRADED_PRATHA_";
  static inline const std::string unlockMandiPlate = "UNLOCK_PLATE_MANDI_";
  static inline const std::string mandiMeatUpgraded = "UPGRADED_MANDI_MEAT_";
  static inline const std::string unlockCoffee_Cups = "UNLOCK_COFFEE_CUP_";
  // The steps of the maker. The count below starts with the same words but is one whole key, so do
  // not append a digit to it.
  static inline const std::string upgradeHummusMaking = "UPGRADE_HUMMUS_MAKING_";
  // A count, not a prefix: bowls made at once (holders read it with default 0).
  static inline const std::string upgradeHummusMakingCount = "UPGRADE_HUMMUS_MAKING_COUNT";
  // The same missing key gives two answers by design of the defaults: the maker reads 1 and so
  // makes one bowl, while a holder reads 0. Once 2 is stored, both read 2.
  static inline constexpr int upgradeHummusMakingCountDefault = 1;  // the hummus maker's read
  // A count, not a prefix: hummus-price purchases, which pick the hummus's look (default 0).
  static inline const std::string hummasUpdateCounter = "hummasUpdateCounter";
  static inline const std::string shawarmaBreadUpgraded = "UPGRADED_SHAWARMA_BREAD_";
  // Close to unlockShawarmaPlate further down, which differs by one letter in the field. This one
  // is "UNLOCK_PLATE_SHAWARMA_", the other is "UNLOCK_SHAWARMA_PLATE_ONION_".
  static inline const std::string unlockShawarmaPlates = "UNLOCK_PLATE_SHAWARMA_";
  static inline const std::string ShawarmaMeatUpgraded = "UPGRADED_SHAWARMA_MEAT_";
  // Starts with the whole text of the meat prefix above. Step 1 gives "UPGRADED_SHAWARMA_MEAT_1"
  // and "UPGRADED_SHAWARMA_MEAT_WITH_BREAD_1", two separate purchases.
  static inline const std::string ShawarmaMeatwithbreadUpgraded = "UPGRADED_SHAWARMA_MEAT_WITH_BREAD_";
  static inline const std::string unlockMandiMeatStoves = "UNLOCK_MANDI_MEAT_STOVE_";
  static inline const std::string unlockRiceCookerStove = "UNLOCK_RICE_COOKER_STOVE_";
  // The stove and the meat stove below open separately, just as they have separate cooking times.
  static inline const std::string unlockShawarmaStove = "UNLOCK_SHAWARMA_STOVE_";
  static inline const std::string unlockShawarmaMeatStove = "UNLOCK_SHAWARMA_MEAT_STOVE_";
  static inline const std::string upgradeShawarmaSauce = "UPGRADE_SHAWARMA_SAUCE_";
  static inline const std::string unlockShawarmaFries = "UNLOCK_SHAWARMA_FRIES_";
  static inline const std::string unlockShawarmaPlate = "UNLOCK_SHAWARMA_PLATE_ONION_";
  static inline const std::string mandiRiceUpgraded = "UPGRADED_MANDI_RICE_";
  // Another field that says upgrade over a text that says UNLOCK. The sauce of the same dish does
  // so too, while the shawarma sauce above has UPGRADE in both.
  static inline const std::string upgradeMandiSalad = "UNLOCK_MANDI_SALAD_";
  static inline const std::string upgradeMandiSauce = "UNLOCK_MANDI_SAUCE_";

  // ---- Keys built from the fields above
  // + level number N: how many sub-levels of level N were won (the won sub-level counted from 1);
  // the map reads it with the default to find the sub-level it offers next.
  static inline const std::string levelNumberSubLevels = levelNumber + subLevels;
  // Level 3 keeps its count under "LevelNumberSubLevelsOfResturent3". The map has to pass this 1
  // itself, because the general default of 0 would give it another starting point for a level with
  // nothing stored.
  static inline constexpr int levelNumberSubLevelsDefault = 1;
  // + level number N: 1 once the map has counted the key of level N into keyValue.
  static inline const std::string keyGotIsAddedOf = keyGot + "isAdded of";
  // Suffix after unlockItemsStatus + object name: 1 once that object's first-showing effect played.
  static inline const std::string unlockItemsStatusParticles = "Particles";
  // + step "1" to "3" for the fries packet's tiers, or + a holder slot's number.
  static inline const std::string unlockFriesPacketsSoup = unlockFriesPackets + "Soup";
  // A whole key: the fries packet's price step.
  static inline const std::string unlockFriesPacketsCoins = unlockFriesPackets + coinsUpgraded;

  // ---- Fixed texts and numbers (not stored)
  // Stem of the side-target hint ids: the stem + the side-target number (1 to 3).
  static inline const std::string sideTargetTutorial = "UseForSidetutprial";
  // By side-target number; 0 is none.
  static inline const std::array<std::string, 4> sideTargetText = {
      "",
      "No Item should BURN!",
      "Don't DISPOSE any item!",
      "No Customer should get ANGRY!",
  };
  // Tap hints by position; the tutorial guide shows entry 58.
  static inline const std::array<std::string, 60> tutorialText = {
      "Tap on steak",  // 0
      "Tap on cooked steak",  // 1
      "Tap on plate",  // 2
      "Tap on fish",  // 3
      "Tap on fried fish",  // 4
      "Tap on plate",  // 5
      "Tap on cake",  // 6
      "Tap on glass",  // 7
      "Tap on mix salad",  // 8
      "Tap on sauce",  // 9
      "Tap on ketchup",  // 10
      "Tap on salad",  // 11
      "Tap on shashlik.",  // 12
      "Tap on cooked shahslik",  // 13
      "Tap on plate",  // 14
      "Tap on rice",  // 15
      "Tap on fried rice",  // 16
      "Tap on plate",  // 17
      "Tap on pie",  // 18
      "Tap on glass",  // 19
      "Tap on mix salad",  // 20
      "Tap on mix salad",  // 21
      "Tap on BBQ Sauce",  // 22
      "Tap on Manchurian sauce",  // 23
      "Tap on cake",  // 24
      "Tap on oven",  // 25
      "Tap to Cook",  // 26
      "Tap on cooked item",  // 27
      "Tap on plate",  // 28
      "Tap to Cook",  // 29
      "Tap on cooked item",  // 30
      "Tap to Cook",  // 31
      "Tap on cooked item",  // 32
      "Tap on plate",  // 33
      "Tap on glass",  // 34
      "Tap on side order",  // 35
      "Tap on plate",  // 36
      "Tap on Salad",  // 37
      "Tap on Onion",  // 38
      "Tap on plate",  // 39
      "Tap on sauce",  // 40
      "Tap on sauce",  // 41
      "Tap to Cook",  // 42
      "Tap on cooked item",  // 43
      "Tap to pick",  // 44
      "Tap on plate",  // 45
      "Tap to Cook",  // 46
      "Tap on cooked item",  // 47
      "Tap to Cook",  // 48
      "Tap on cooked item",  // 49
      "Tap on plate",  // 50
      "Tap on glass",  // 51
      "Tap on side order",  // 52
      "Tap on plate",  // 53
      "Tap on Sweet",  // 54
      "Tap on sauce",  // 55
      "Tap on Sweet",  // 56
      "Tap on Salad",  // 57
      "Tap Here",  // 58
      "Tap Here",  // 59
  };
  // The first level of each restaurant, where its tutorial runs.
  static inline constexpr std::array<int, 5> levelNumberForTutorial = {1, 21, 41, 61, 101};
  // The watch-video tag: each rewarded-video caller sets its own tag first, and the reward
  // router compares it to choose the reward. Not stored.
  static inline const std::string checkForWatchVideoDefault = "CheckForRewardedVideo";
  // Starts as a copy, so setting a tag leaves the default untouched, and the default has to stand
  // above it. There is one tag for the whole program and the last one set counts, so a caller sets
  // its own right before it asks for the video.
  static inline std::string checkForWatchVideo = checkForWatchVideoDefault;
  // Customer animation ids (there is no 5).
  static inline constexpr int moveAnimCustomer = 0;
  // The ids are the values written to the controller parameter named by customerState, so they
  // must match the conditions set up there. Renumbering them here alone would start other
  // animations.
  static inline constexpr int hyAnimCustomer = 1;
  static inline constexpr int normalAnimCustomer = 2;
  static inline constexpr int smileAnimCustomer = 3;
  static inline constexpr int angryAnimCustomer = 4;
  // Keeps the number 6 even though the one before is 4. Closing the gap would move this id and the
  // next away from the values the animation controller tests.
  static inline constexpr int waitingAnimCustomer = 6;
  static inline constexpr int sadAnimCustomer = 7;
  // The integer parameter of a customer's animation controller that takes an animation id.
  static inline const std::string customerState = "Customer State";
  // Position of the chosen language, set by the language code; not stored.
  static inline int selectedLanguage = 0;

  // ---- Games-service ids
  // Our own settings: fixed, non-empty texts naming this game's achievements and leaderboards.
  static inline const std::string achievment500Customers = "zestoria_achievement_500_customers";
  // The 500 is part of the id's text. Changing it would name another achievement and would not
  // change how many dishes are needed.
  static inline const std::string achievment500Dishes = "zestoria_achievement_500_dishes";
  static inline const std::string achievment100Drinks = "zestoria_achievement_100_drinks";
  // Also the stored key of the flag that this achievement was given: changing it would give the
  // achievement and its gems again.
  static inline const std::string achievment80000CoinsSpent = "zestoria_achievement_80000_coins_spent";
  // Used as an id. The stored state of the new world is under unlockNewWorld, a separate key with
  // a default of 1.
  static inline const std::string achievmentNewWorldUnlock = "zestoria_achievement_new_world";
  // Coins earned in one level.
  static inline const std::string coinsLeaderBoard = "zestoria_leaderboard_level_coins";
  // The gem total.
  static inline const std::string gemsLeaderBoard = "zestoria_leaderboard_total_gems";
  // Application id; nothing reads it.
  static inline const std::string app_ID = "zestoria_desktop";
};

}  // namespace zestoria
