#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
class ItemRankingLocal;

// Holders of ranking rows that content may lay out by hand; the lists of the rankings screens do not fill them.

/// A row with a name, a flag, an optional score, an avatar, the medals and the place.
class Ranking : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Ranking>& schema);

  /// Shows the ranking's row at that index.
  void SetItemData(int index);

  Engine::Ref<Engine::Text> txtName, txtScore, txtRanking;
  Engine::Ref<Engine::Image> imgCountry, imgAvatar;
  std::vector<Engine::Ref<Engine::Object>> imgRanking;
  Engine::Ref<Engine::Button> button;
  int index = -1;
  std::string idFB;

 protected:
  void OnStart() override;

 private:
  Engine::Task avatarTask_;
};

class ItemRow : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ItemRow>& schema);
  std::vector<Engine::Ref<Ranking>> mItemList;
};

class ItemRow2 : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ItemRow2>& schema);
  std::vector<Engine::Ref<ItemRankingLocal>> mItemList;
};

class ItemChildRow : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ItemChildRow>& schema);
  int index = 0;
};

class TxtScore : public Engine::Component {
 public:
  static void Describe(Engine::Schema<TxtScore>& schema);
  Engine::Ref<Engine::Text> txtScore;
};
