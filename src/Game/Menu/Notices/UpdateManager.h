#pragma once

#include "Engine/Scene/Component.h"

/// The menu's notices about the server. For now only the one that says it cannot be reached.
class UpdateManager : public Engine::Component {
 public:
  static void Describe(Engine::Schema<UpdateManager>& schema);

  void OnServerOffline();

  Engine::Ref<Engine::Object> serverOfflineNotify;

 protected:
  void OnStart() override;
  void OnDestroy() override;
};
