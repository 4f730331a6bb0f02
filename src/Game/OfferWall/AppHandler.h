#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Game/OfferWall/OfferWallRecords.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

/// One advertised game's bar on the offerwall: its icon, its name and how many of its missions are claimed.
class AppHandler : public Engine::Component {
 public:
  static void Describe(Engine::Schema<AppHandler>& schema);

  void UpdateAppInfoToUI(const AppInfo& game);
  void UpdateIcon(const AppInfo& game);

  Engine::Ref<Engine::Image> icon;
  Engine::Ref<Engine::Text> appName;
  Engine::Ref<Engine::Text> process;
  Engine::Ref<Engine::Image> tittleBar;
  Engine::Color canClaimColor = Engine::kWhite;
};
