#include "Game/NetSdk/Account/AccountManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Game/Ext/ExtAccountManager.h"
#include "Game/Foundation/Helper.h"
#include "Game/NetSdk/Messages/SessionMessages.h"
#include "Game/NetSdk/SaveLoadHandler.h"
#include "Platform/Device/Device.h"

namespace {

constexpr int kNameDigits = 5;
constexpr int kNameNumbers = 100000;
// Offline, every update stays pending until the next session, and a player who never goes online sends about six a
// level. Each carries only its reason, beside the whole account that the session start sends, so the oldest go
// first: kept without end, the list and its stored copy grew by 2 KB a level, and each update rewrote all of it.
constexpr size_t kMostPendingUpdates = 100;

}  // namespace

template <class T>
const std::optional<T>& AccountManager::Saved<T>::Get() {
  if (!cached) cached = SaveLoadHandler::Load<T>(key);
  return cached;
}

template <class T>
void AccountManager::Saved<T>::Set(std::optional<T> value) {
  cached = std::move(value);
  SaveLoadHandler::Save(key, cached);
}

template struct AccountManager::Saved<int>;
template struct AccountManager::Saved<std::string>;

AccountManager& AccountManager::Instance() {
  static AccountManager instance;
  return instance;
}

std::string AccountManager::Name() {
  if (name_.Get().value_or("").empty()) SetName(Helper::RandomName(kNameDigits, kNameNumbers));
  return *name_.Get();
}

DictExt::Map& AccountManager::DictWhatChanged() {
  if (whatChanged_.empty())
    whatChanged_ = SaveLoadHandler::Load<DictExt::Map>(DictExt::kSaveKey).value_or(DictExt::Map());
  return whatChanged_;
}

void AccountManager::SetDictWhatChanged(DictExt::Map value) {
  whatChanged_ = std::move(value);
  SaveLoadHandler::Save(DictExt::kSaveKey, whatChanged_);
}

void AccountManager::UpdateToServer(std::string_view whatChanged, bool realTime) {
  if (isRecovering) return;
  if (realTime || (Engine::Clock::Now() - prevUpdate).TotalSeconds() >= UPDATE_CAPPING) {
    SendUpdateToServer(whatChanged);
  } else {
    hasSomethingToUpdate = true;
    Engine::Log::Warning("Wait 5s For Next Update");
  }
}

void AccountManager::SendUpdateToServer(std::string_view whatChanged) {
  if (isRecovering) return;
  // A sequence number that was lost from the store goes on after those of the updates still pending. The server may
  // have set it to the largest int.
  const DictExt::Map& pending = DictWhatChanged();
  const int last = pending.empty() ? Sequence() : std::max(Sequence(), pending.rbegin()->first);
  SetSequence(static_cast<int>(int64_t{last} + 1));
  DictExt::Map& pendingNow = DictWhatChanged();
  while (pendingNow.size() >= kMostPendingUpdates) pendingNow.erase(pendingNow.begin());
  DictExt::AddExt(pendingNow, Sequence(), whatChanged);

  TesNet::CSUpdateAccount update;
  update.whatChanged = fmt::format("{}:{}", Sequence(), whatChanged);
  update.accountData = GetAccountData();
  update.Send();
  hasSomethingToUpdate = false;
  prevUpdate = Engine::Clock::Now();
}

std::string AccountManager::GetWhatChangedString() {
  std::string text;
  for (const auto& [sequence, reason] : DictWhatChanged()) text += fmt::format("{{{}:{}}}", sequence, reason);
  return text;
}

AccountData AccountManager::GetAccountData() {
  ClientData client{
      .gameId = std::string(Platform::Device::PackageId()),
      .appsflyerData = AppsflyerData{ConversionData(), AppsflyerId()},
      .deviceId = DeviceId(),
      .fbId = FbId(),
      .name = Name(),
      .sequence = Sequence(),
      .language = std::string(Platform::Device::Language()),
      .appVersion = std::string(Platform::Device::AppVersion()),
      .mobileDeviceInfo = MobileDeviceInfo::GetDeviceInfo(),
      .extClientData = ExtAccountManager::Instance().GetExtClientData(),
  };
  return {std::move(client), ServerData{.code = Code(), .token = Token()}};
}

void AccountManager::SetAccountData(const AccountData& accountData) {
  const auto& [client, server] = accountData;
  isRecovering = true;
  if (server) {
    SetCode(server->code);
    SetToken(server->token);
  }
  if (client) {
    SetSequence(client->sequence);
    if (client->extClientData) ExtAccountManager::Instance().SetAccountData(accountData);
  }
  isRecovering = false;
}

MobileDeviceInfo MobileDeviceInfo::GetDeviceInfo() {
  return {.os = Platform::Device::OperatingSystem(), .deviceName = Platform::Device::Name()};
}
