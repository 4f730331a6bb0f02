#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Game/NetSdk/ImportantQueue.h"
#include "Platform/Net/Url.h"

namespace Platform {
class SocketClient;
}

namespace TesNet {

class CSMessage;

/// The one connection to the game server. Until the server has answered the session start, ordinary messages are
/// dropped and important ones wait.
class NetManager : public Engine::Tracked {
 public:
  /// A message was dropped while `showStatus` was set.
  static inline Engine::Event<> OnServerNotAvailable;

  static NetManager& Instance();
  /// Closes the connection and forgets the instance.
  static void Destroy();

  ~NetManager() override;

  void Start(std::string address);
  void Restart() { Start(uri); }
  bool IsOnline() const;

  /// Callers go through `CSMessage::Send`. False when the message was dropped.
  bool Send(std::string_view eventConst, const CSMessage& message, bool isImportant);
  /// Presents the account and asks for a session.
  void SendSessionStart();
  /// The server has granted one.
  void StartSession();
  void PushQueue();
  void LoadEvents();

  /// Set it before a request whose loss the player should hear of. The next message clears it.
  bool showStatus = false;
  bool isSessionStarted = false;

 private:
  NetManager();

  void Listen(Platform::SocketClient& socket);
  Platform::FormFields Query() const;
  void OnConnect();
  void FindDeviceId();
  bool Emit(const EncodedMessage& message);
  void DropOffline();

  std::string uri;
  std::unique_ptr<Platform::SocketClient> manager;
  std::function<void(Platform::SocketClient&)> OnStartListening;
  ImportantQueue queueImportantMessage;
};

}  // namespace TesNet
