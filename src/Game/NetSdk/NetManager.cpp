/*
 * Runs the connection to the game server, from opening the socket to delivering decoded messages.
 * `Start` opens it, and once the socket is connected and a device id is known, `SendSessionStart`
 * presents the account. The server's answer arrives through `Deliver`, whose `OnData` call leads
 * to `StartSession`, which sets `isSessionStarted` and replays the queue. That flag and the
 * socket's state together decide in `Send` whether a message is emitted, queued or dropped.
 */
#include "Game/NetSdk/NetManager.h"

#include <fmt/format.h>

#include "Engine/Application.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Game/NetSdk/Account/AccountManager.h"
#include "Game/NetSdk/Messages/ServerMessages.h"
#include "Game/NetSdk/Messages/SessionMessages.h"
#include "Game/NetSdk/Wire/DictionaryUtils.h"
#include "Platform/Device/Device.h"
#include "Platform/Net/SocketClient.h"

namespace TesNet {
namespace {

namespace Log = Engine::Log;
using Engine::Value;

constexpr std::string_view kSentColor = "#0092cc";
constexpr std::string_view kReceivedColor = "#779933";

// Never destroyed at exit, when the engine that it stands on may be gone. Quitting calls `Destroy`.
NetManager* instance = nullptr;

std::string Colored(std::string_view color, std::string_view text) {
  return fmt::format("<color={}>{}</color>", color, text);
}

// Masks a copy for the log, so the value that is sent keeps its token. Nested maps are handled by
// recursion: `{"account": {"token": "abc", "level": 3}}` is logged with `"***"` for the token and
// 3 for the level. A null token stays null, which shows that none was set.
Value WithoutToken(const Value& fields) {
  if (!fields.IsMap()) return fields;
  Value::Map masked;
  for (const auto& [name, value] : fields.Entries()) {
    masked.emplace_back(name, name == "token" && !value.IsNull() ? "***" : WithoutToken(value));
  }
  return masked;
}

void LogMessage(std::string_view color, std::string_view className, const Value& fields) {
  Log::Warning(Colored(color, Engine::Clock::Now().ToPlainText()));
  Log::Warning(Colored(color, className));
  Log::Warning(Colored(color, Engine::ToJson(WithoutToken(fields))));
}

// Decoding finishes before `OnData` runs, so a message with one bad field is dropped whole and
// never acted on half filled. The log shows the message encoded again, so it has the defaults of
// absent fields and lacks keys that the class does not list.
void Deliver(MessageFactory make, const Value& argument) {
  const std::unique_ptr<SCMessage> message = make();
  try {
    DictionaryUtils::Decode(*message, argument);
  } catch (const Engine::DataError& error) {
    return Log::Warning(fmt::format("Dropped from the server: {}: {}", message->GetEvent(), error.what()));
  }
  LogMessage(kReceivedColor, message->ClassName(), DictionaryUtils::encode(*message));
  message->OnData();
}

}  // namespace

NetManager::NetManager() {
  Engine::Application::Ended.Subscribe(this, [] { Destroy(); });
}

NetManager::~NetManager() = default;

NetManager& NetManager::Instance() {
  if (instance == nullptr) instance = new NetManager;
  return *instance;
}

// The pointer is already null when the destructor runs, and a call without an instance does
// nothing. A later `Instance` creates a fresh manager, which needs `Start` again.
void NetManager::Destroy() { delete std::exchange(instance, nullptr); }

// `Restart` passes `uri` itself, which is copied into the by-value parameter before being moved
// back. Listeners and event handlers are attached before `Open`, so that nothing the socket
// reports on opening is missed.
void NetManager::Start(std::string address) {
  uri = std::move(address);
  isSessionStarted = false;
  OnStartListening = std::bind_front(&NetManager::Listen, this);
  manager = std::make_unique<Platform::SocketClient>(uri, [this] { return Query(); });
  OnStartListening(*manager);
  LoadEvents();
  manager->Open();
  if (!AccountManager::Instance().DeviceId()) FindDeviceId();
}

// A disconnect alone leaves `isSessionStarted` set, so the socket has to be asked too.
bool NetManager::IsOnline() const { return isSessionStarted && manager && manager->IsOpen(); }

void NetManager::Listen(Platform::SocketClient& socket) {
  socket.Connected.Subscribe(this, &NetManager::OnConnect);
  socket.Disconnected.Subscribe(this, [] { Log::Info("OnDisconnect"); });
  socket.Failed.Subscribe(this, [](const std::string& reason) { Log::Warning("OnError: " + reason); });
  socket.Reconnected.Subscribe(this, [] { Log::Info("Reconnected"); });
  socket.ReconnectAttempt.Subscribe(this, [] { Log::Info("ReconnectAttempt"); });
  socket.ReconnectFailed.Subscribe(this, [] { Log::Info("ReconnectFailed"); });
  // The old grant does not carry over to a new connection: messages wait or drop until the server
  // answers another session start.
  socket.Reconnecting.Subscribe(this, [this] {
    Log::Info("Reconnecting");
    isSessionStarted = false;
  });
}

void NetManager::LoadEvents() {
  if (!manager) return;
  // The message made here lives just long enough to give its event name.
  for (const MessageFactory make : ServerMessages()) manager->On(make()->GetEvent(), std::bind_front(Deliver, make));
}

// It reads `manager`, so it may run only after `Start` has assigned the new client.
Platform::FormFields NetManager::Query() const {
  Platform::FormFields query = {
      {"version", std::string(Platform::Device::AppVersion())},
      {"platform", "android"},
      {"timezone", std::to_string(Engine::Clock::Offset().Hours())},
      {"language", std::string(Platform::Device::Language())},
      {"code", std::to_string(AccountManager::Instance().Code())},
  };
  if (!manager->Id().empty()) query.emplace_back("session", manager->Id());  // the connection that this one replaces
  return query;
}

void NetManager::OnConnect() {
  Log::Info(fmt::format("Connected {}", manager->IsOpen()));
  if (AccountManager::Instance().DeviceId()) SendSessionStart();
}

// The connection and the id can arrive in either order. Whichever comes second sends the session
// start: `OnConnect` if the id is known by then, otherwise `adopt` if the socket is open.
void NetManager::FindDeviceId() {
  const auto adopt = [this](const std::string& id) {
    AccountManager::Instance().SetDeviceId(id);
    if (manager->IsOpen()) SendSessionStart();
  };
  // If the request cannot be made, a fixed id is adopted at once so that the session start is not
  // held up.
  if (!Platform::Device::RequestAdvertisingId(this, adopt)) adopt("UnSupported");
}

void NetManager::SendSessionStart() {
  CSInitSession start;
  start.whatChanged = AccountManager::Instance().GetWhatChangedString();
  start.accountData = AccountManager::Instance().GetAccountData();
  Send(start.GetEvent(), start, false);
}

void NetManager::StartSession() {
  // The flag must be set first, because the replay checks `IsOnline` for each message.
  isSessionStarted = true;
  PushQueue();
}

void NetManager::PushQueue() {
  queueImportantMessage.Replay([this](const EncodedMessage& message) {
    LogMessage(kSentColor, message.className, message.fields);
    return IsOnline() && Emit(message);
  });
}

bool NetManager::Send(std::string_view eventConst, const CSMessage& message, bool isImportant) {
  // Encoding happens once, up front, so a queued message keeps the field values and `clientTime`
  // it had when it was sent.
  const EncodedMessage encoded{std::string(eventConst), message.ClassName(), DictionaryUtils::encode(message)};
  LogMessage(kSentColor, encoded.className, encoded.fields);

  if (isImportant) {
    if (!IsOnline() || !Emit(encoded)) queueImportantMessage.Add(encoded);
    return true;
  }
  // The session start has to pass while `IsOnline` is still false, since its answer is what makes
  // it true.
  if (IsOnline() || dynamic_cast<const CSInitSession*>(&message) != nullptr) return Emit(encoded);
  DropOffline();
  return false;
}

bool NetManager::Emit(const EncodedMessage& message) {
  if (!manager) return false;
  showStatus = false;
  if (manager->Emit(message.event, message.fields)) return true;
  Log::Warning(Colored(kSentColor, "Send --- Exception: the connection is closed"));
  return false;
}

void NetManager::DropOffline() {
  // The flag is cleared before listeners run, so one request gives at most one notice.
  if (std::exchange(showStatus, false)) OnServerNotAvailable.Raise();
  Log::Warning(Colored(kSentColor, "OrvaneSDK: Not online"));
}

}  // namespace TesNet
