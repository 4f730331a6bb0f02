#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Time/Clock.h"
#include "Game/NetSdk/Account/DictExt.h"

struct AccountData;

/// The player's identity toward the game server, and the updates that keep the server's copy of their progress current.
/// Every setter saves at once.
class AccountManager {
 public:
  using Text = std::optional<std::string>;

  static constexpr int kNoCode = -1;
  static constexpr int UPDATE_CAPPING = 5;  // seconds

  static AccountManager& Instance();

  /// Unless `realTime` is set, a request that comes soon after an update is dropped.
  void UpdateToServer(std::string_view whatChanged, bool realTime);
  /// The update stays pending until the server confirms it, or a session starts.
  void SendUpdateToServer(std::string_view whatChanged);
  /// The pending updates, as "{7:end_game}{8:change_name}".
  std::string GetWhatChangedString();

  AccountData GetAccountData();
  /// Takes over the server's copy, as far as it goes.
  void SetAccountData(const AccountData& accountData);

  /// Never empty: a player without a name is given a random one.
  std::string Name();
  void SetName(Text value) { name_.Set(std::move(value)); }
  std::string FbId() { return fbId_.Get().value_or(""); }
  void SetFbId(Text value) { fbId_.Set(std::move(value)); }
  int Code() { return code_.Get().value_or(kNoCode); }
  void SetCode(int value) { code_.Set(value); }
  int Sequence() { return sequence_.Get().value_or(1); }
  void SetSequence(int value) { sequence_.Set(value); }
  const Text& DeviceId() { return deviceId_.Get(); }
  void SetDeviceId(Text value) { deviceId_.Set(std::move(value)); }
  const Text& FbImageUrl() { return fbImageUrl_.Get(); }
  void SetFbImageUrl(Text value) { fbImageUrl_.Set(std::move(value)); }
  const Text& Token() { return token_.Get(); }
  void SetToken(Text value) { token_.Set(std::move(value)); }
  const Text& ConversionData() { return conversionData_.Get(); }
  void SetConversionData(Text value) { conversionData_.Set(std::move(value)); }
  const Text& AppsflyerId() { return appsflyerId_.Get(); }
  void SetAppsflyerId(Text value) { appsflyerId_.Set(std::move(value)); }
  /// Change it through `DictExt`.
  DictExt::Map& DictWhatChanged();
  void SetDictWhatChanged(DictExt::Map value);

 private:
  /// A saved value, which is read from the store for as long as there is none in memory.
  template <class T>
  struct Saved {
    const std::optional<T>& Get();
    void Set(std::optional<T> value);

    std::string_view key;
    std::optional<T> cached;
  };

  Saved<std::string> name_{"online_name"};
  Saved<std::string> fbId_{"online_facebookId"};
  Saved<int> code_{"key_code"};
  Saved<int> sequence_{"key_sequence"};
  Saved<std::string> deviceId_{"key_device_id"};
  Saved<std::string> fbImageUrl_{"key_fb_image_url"};
  Saved<std::string> token_{"key_token"};
  Saved<std::string> conversionData_{"key_appsflyer_convertion_data"};
  Saved<std::string> appsflyerId_{"key_appsflyer_id"};
  DictExt::Map whatChanged_;

  bool isRecovering = false;
  bool hasSomethingToUpdate = false;
  Engine::DateTime prevUpdate = Engine::Clock::Now();
};
