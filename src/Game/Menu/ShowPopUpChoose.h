#pragma once

#include "Engine/Scene/Component.h"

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
};
