#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

/// One row of the special event's ranking: the items that the player collected.
class EventRankingItem : public Engine::Component {
 public:
  static void Describe(Engine::Schema<EventRankingItem>& schema);

  void SetItemData(int index);

  Engine::Ref<Engine::Text> txtName, txtNumberItem, txtRanking;
  Engine::Ref<Engine::Image> ImgCountry, ImgAvatar;
  Engine::Ref<Engine::Object> Khung;
  std::vector<Engine::Ref<Engine::Object>> ImgRanking;
  Engine::Ref<Engine::Button> profileButton;
  int mItemDataIndex = -1;
  bool isLoaded = false;
  std::string idFB;

 protected:
  void OnStart() override;

 private:
  Engine::Task avatarTask_;
};

/// Holds event rows in content; it does nothing.
class EventItemRow : public Engine::Component {
 public:
  static void Describe(Engine::Schema<EventItemRow>& schema);

  std::vector<Engine::Ref<EventRankingItem>> mItemList;
};
