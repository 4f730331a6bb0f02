#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {
class Popup;
class Text;
}  // namespace Engine
class SetLastLevelUnlock;
struct LevelReachedEventArgs;

/// The controller of the menu scene. Its statics are the play state, through which the menu hands the chosen play to
/// the battle and the battle hands back its result. They are not saved.
class ShowPopUpChoose : public Engine::Component {
 public:
  /// The campaign difficulty: 0 Normal, 1 Hard, 2 Crazy.
  static inline int modePlay = 0;
  /// The campaign level to play; 0 in the assault and intercept modes.
  static inline int openLevel = 0;
  /// The last campaign play was won, and the map has yet to show it.
  static inline bool isWin = false;
  static inline bool firstInGame = true;

  // What the next visit of the menu reopens.
  static inline bool checkGoUIUpgrade = false;
  static inline bool checkGoUISelectLevel = false;
  static inline bool checkGoUISelectMap = false;

  // The assault or the intercept mode was chosen, or has just been played.
  static inline bool isFightEndLess = false;
  static inline bool isFightBoss = false;
  // The two modes' records when their popup opened.
  static inline int theStarterWaveCleared = 0;
  static inline int theStarterDamageDealtBoss = 0;

  /// The index of the aircraft shown and flown.
  static inline int curPlayer = 0;

  enum ShopTab { kDefaultTab, kGoldTab, kGemTab, kModuleTab };

  static void Describe(Engine::Schema<ShowPopUpChoose>& schema);

  /// Leaves the play state as the map and the level popup do for a campaign level, without the price: "Loading" then
  /// plays it. For the tools that stand in for a player's taps.
  static void ChooseCampaignPlay(int level, int difficulty);

  // The counters.
  void UpdateStar();
  void UpdateGem();
  void UpdateModule();
  void UpdateDogtag(int amount);

  // The map.
  void ChosseModePlay(int mode);
  void SetMoveCharacter();
  void OnLevelClicked(Engine::Ref<Engine::Component> sender, const LevelReachedEventArgs& args);

  // Pages and popups.
  void ShowPopUp(int index);
  void ShowMenu(const std::string& name);
  void ClosePopup();
  /// Closes the top popup, in silence.
  void Play();
  void FightBoss();
  void PlayEndLess();
  void Ranking();
  void OnlineReward();
  void OpenChargeDogTag();
  void PlayPopUpEnoughMedal();
  void CloseAndClearStackPopup();
  void PlaySoundClick();

  // The shop.
  void TypePackShop(int tab);
  void TypeChestWheel(int tab);
  /// Also from over a popup, to which the back key then returns.
  void GoToShop(ShopTab tab);
  void ButtonAddStar();
  void ButtonAddGem();

  // The answers to "quit the game?".
  void Yes();
  void No();

  /// The shop's tabs, and the highlights of their buttons, by `ShopTab`.
  std::vector<Engine::Ref<Engine::Object>> TypesPackShop, LightTypesPackShop;
  Engine::Ref<Engine::Text> textDogtag, textStar, textGem, textModule;
  std::vector<std::string> arrayStringPopUp;
  int levelHighestNormal = 0;
  int levelHighestHard = 0;
  int levelHighestCrazy = 0;
  Engine::Ref<SetLastLevelUnlock> setLastLevelUnlock;
  /// A second group of tabs.
  std::vector<Engine::Ref<Engine::Object>> ChestWheel, LightChestWheel;
  Engine::Ref<Engine::Popup> uiUpgrade, uiselectMap, uiselectLevel, modeAssault, modeIntercept;
  /// The level that the map's aircraft stands on.
  int curlevel = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  void StartCounters();
  void ReopenPopups();
  void RecordHighestLevel();
  Engine::Routine ReopenLater(Engine::Ref<Engine::Popup> popup);
  Engine::Routine WalkOn();
};
