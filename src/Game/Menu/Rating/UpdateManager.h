#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Popup;
}

/// The notices that the game server may send: a forced update, an optional one, and that it cannot be reached. It also
/// reloads the game when the server has asked for that while a battle was on.
class UpdateManager : public Engine::Component {
 public:
  static constexpr int kReloadFrames = 3;

  static void Describe(Engine::Schema<UpdateManager>& schema);

  void OnServerOffline();

  Engine::Ref<Engine::Popup> popupForceUpdateApp, popupNotifyUpdate;
  Engine::Ref<Engine::Object> serverOfflineNotify;

 protected:
  void OnStart() override;

 private:
  Engine::Routine Reload();
  void ShowUpdateNotice();
};
