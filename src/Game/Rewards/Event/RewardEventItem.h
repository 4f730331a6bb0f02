#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Game/Foundation/Saves/ExtendConstKey.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

class DetailEventItem;
struct EventRewardItemConfigSheet;

/// A milestone of the special event: claimable once the item total reaches its point, and paid once an event.
class RewardEventItem : public Engine::Component {
 public:
  /// The prize that stands in for the event aircraft, for a player who already had it.
  static constexpr int kReplacedAircraftRow = 12;

  static void Describe(Engine::Schema<RewardEventItem>& schema);

  void ClaimReward();
  void TrackingReward();
  bool TrackingRewardReturn();
  void InitData();
  /// Forgets the claim of this event.
  void ResetClaim();
  int NumberOfItemToAchieve() const { return _numberOfItemToAchieve; }

  Engine::Ref<Engine::Button> _button;
  int idItem = 0;
  ExtendConstKey::RewardType type = ExtendConstKey::RewardType::Stars;
  int _value = 0;
  Engine::Ref<Engine::Text> valueText;
  Engine::Ref<DetailEventItem> detail;
  std::string _keyReward;
  int _numberOfItemToAchieve = 10;
  Engine::Ref<Engine::Text> numberAchieveText;
  Engine::Ref<Engine::Object> dotNotify;
  Engine::Ref<Engine::Object> claimedImage;
  Engine::Ref<Engine::Object> mainIcon, iconToChange;
  bool _canClaim = false;
  bool _claimed = false;
  int _cacheCurrentItem = 0;

 protected:
  void OnWake() override;
  void OnEnable() override;

 private:
  bool IsReplacedAircraft() const;
  void BuildKey();
  bool ReadRow();
  void Pay();
  const EventRewardItemConfigSheet* _dataSheet = nullptr;
};
