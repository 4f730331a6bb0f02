#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
struct PlayerPvPInfo;

/// The details of a finished match: both players' cards, with trophies, league, score and squad.
class MatchDetailsUI : public Engine::Component {
 public:
  static void Describe(Engine::Schema<MatchDetailsUI>& schema);

  void Close();

  Engine::Ref<Engine::Image> imagePlayer, imagePlayerRank, imagePlayerMainAC, imagePlayerBackUpAC;
  Engine::Ref<Engine::Text> textPlayerName, textPlayerID, textPlayerTrophy, textPlayerRank, textPlayerScore;
  Engine::Ref<Engine::Image> imageOpponent, imageOpponentRank, imageOpponentMainAC, imageOpponentBackUpAC;
  Engine::Ref<Engine::Text> textOpponentName, textOpponentID, textOpponentTrophy, textOpponentRank, textOpponentScore;

 protected:
  void OnStart() override;

 private:
  void ShowPlayer(const PlayerPvPInfo* player);
  void ShowOpponent(const PlayerPvPInfo& opponent);
};
