/*
 * Declares the state of a ranking row that is filled by position through SetItemData: the widgets,
 * the index it shows and the task of its avatar wait.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

/// One row of the campaign, assault or intercept ranking.
class ItemRankingLocal : public Engine::Component {
 public:
  enum class ItemType { ItemCampaign = 0, ItemAssault = 1, ItemIntercept = 2 };

  static void Describe(Engine::Schema<ItemRankingLocal>& schema);

  void SetItemData(int index);

  ItemType itemType = ItemType::ItemCampaign;
  Engine::Ref<Engine::Text> txtName, txtStar, txtLevel, txtHI, txtScore, txtRanking;
  Engine::Ref<Engine::Image> ImgCountry, ImgAvatar;
  Engine::Ref<Engine::Object> ImageMedal, Khung;
  std::vector<Engine::Ref<Engine::Object>> ImgRanking;  // the medals of places 1 to 3
  Engine::Ref<Engine::Button> btnShowInfo;
  std::string idFB;
  // -1 lies before the first list position, so a fresh row points at no record.
  int mItemDataIndex = -1;
  bool isLoaded = false;

 protected:
  void OnStart() override;

 private:
  void UpdateRow();
  // Has the type that RankRow::ShowAvatar takes by reference to cancel a row's previous wait.
  Engine::Task avatarTask_;
};
