#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Engine {
class Skeleton;
class Text;
}  // namespace Engine

/// Opens the chest of a won match: the league's chest bursts open, and its gold, gems and modules are paid.
class PVPChestReceiver : public Engine::Component {
 public:
  static void Describe(Engine::Schema<PVPChestReceiver>& schema);

  /// The chest skin of a league index.
  static std::string SkinOf(int indexRank);

  void ClosePanelReward();

  Engine::Ref<Engine::Skeleton> spineChest;
  Engine::Ref<Engine::Object> panelReward;
  Engine::Ref<Engine::Text> textGold, textGem, textModule;
  /// The clip event that shows the reward.
  std::string eventData = "open";

 protected:
  void OnStart() override;

 private:
  void OnChestEvent(const std::string& name);

  std::string _skin;
  int _indexRank = 0;
};
