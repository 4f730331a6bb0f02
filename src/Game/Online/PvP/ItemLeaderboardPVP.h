#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

/// One row of the PvP leaderboard: place or medal, avatar, flag, name, id, league and trophies.
class ItemLeaderboardPVP : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ItemLeaderboardPVP>& schema);

  void SetItemData(int index);
  void OnClick();

  Engine::Ref<Engine::Text> textRankNumber;
  Engine::Ref<Engine::Object> goBorder;
  /// The medals of the first three places.
  std::vector<Engine::Ref<Engine::Object>> artRanks;
  Engine::Ref<Engine::Image> imageAvatar, imageFlag, imageRank;
  Engine::Ref<Engine::Text> textName, textCode, textRankPVPName, textTrophy;
  Engine::Ref<Engine::Button> self;
  int mItemDataIndex = -1;
  bool isLoaded = false;
  std::string idFB;

 protected:
  void OnWake() override;
};
