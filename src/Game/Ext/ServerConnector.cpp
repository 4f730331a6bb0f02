#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Data/DogTagHandler.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/NetSdk/NetManager.h"
#include "Platform/Settings.h"

/// Connects to the game server, if the settings name one, once the player's data is up. Any sooner, and the first
/// snapshot would carry fallback values, which the server's echo would then store.
class ServerConnector : public PersistentSingleton<ServerConnector> {
 protected:
  void OnStart() override {
    if (std::string url = Platform::Settings::Text("server.url"); !url.empty()) Run(Connect(std::move(url)));
  }

 private:
  static Engine::Routine Connect(std::string url) {
    Vuzad::Data::GameUnit::Instance();
    Vuzad::Data::AirCraftHandler::Instance();
    DogTagHandler::Instance();
    co_await Engine::Frames(1);  // for their start hooks
    TesNet::NetManager::Instance().Start(url);
  }
};

REGISTER_COMPONENT(ServerConnector);
