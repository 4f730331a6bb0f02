#pragma once

#include <string_view>

#include "Engine/Scene/Component.h"

namespace Engine {
class Text;
}

/// The star chest's popup. Its contents are paid once whichever way it is closed: by the claim button, or by the back
/// key, which would otherwise throw away a chest whose stars are already spent.
class ChestReward : public Engine::Component {
 public:
  static constexpr std::string_view kChestIndexKey = "ChestIndexKey";

  static void Describe(Engine::Schema<ChestReward>& schema);

  void Claim();

  Engine::Ref<Engine::Text> numberStar, numberGem, numberModule;
  int currentIndexReward = 0;
  int gold = 0, gems = 0, modules = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override { Pay(); }

 private:
  void Pay();
  bool unpaid_ = false;
};
