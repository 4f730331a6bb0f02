#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Online/PvP/PVPSingleton.h"

namespace Engine {
class Text;
}

/// One row of the league table: the league's name, the trophies it starts at, and its chest.
class LeagueInfoItem : public Engine::Component {
 public:
  static void Describe(Engine::Schema<LeagueInfoItem>& schema);

  LeagueRank rank = LeagueRank::Bronze;
  int tier = 1;
  Engine::Ref<Engine::Text> textRankName, txtTrophyMin, txtGold, txtGem, txtModule;

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  int _index = 0;
};
