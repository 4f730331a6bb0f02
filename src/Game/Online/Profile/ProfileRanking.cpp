/*
 * Shows the player's name, id code and avatar, and passes name changes on to the account and the
 * server. OnStart copies the account's data into the fields, and a routine displays them after the
 * frame ends, with the avatar a moment later. An edit in the input field and a social login meet
 * in the ChangeName event, whose handler reads the name from AccountManager, so whoever raises it
 * must store the name there first.
 */
#include "Game/Online/Profile/ProfileRanking.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Game/Ext/OnlineCache.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/NetSdk/Account/AccountManager.h"
#include "Game/Online/Avatars/CacheAvatarManager.h"

REGISTER_COMPONENT(ProfileRanking);

namespace {

constexpr double kAvatarDelay = 0.1;  // seconds

}  // namespace

void ProfileRanking::Describe(Engine::Schema<ProfileRanking>& schema) {
  schema.Field("txtName", &ProfileRanking::txtName).Required();
  schema.Field("inputField", &ProfileRanking::inputField).Required();
  schema.Field("txtIDInProfile", &ProfileRanking::txtIDInProfile).Required();
  schema.Field("CoInProfile", &ProfileRanking::CoInProfile);
  schema.Field("avartar", &ProfileRanking::avartar).Required();
  schema.Operation("ButtonProfile", &ProfileRanking::ButtonProfile);
  schema.Operation("SumitName", &ProfileRanking::SumitName);
  schema.Operation("LoadAvatar", &ProfileRanking::LoadAvatar);
}

void ProfileRanking::OnStart() {
  AccountManager& account = AccountManager::Instance();
  fbID = account.FbId();
  isLoaded = fbID.empty();
  onlineCode = std::to_string(account.Code());
  onlineName = account.Name();
  onlineCountry = OnlineCache::Country();
  inputField->onEndEdit.Subscribe(this, &ProfileRanking::SumitName);
  ChangeName.Subscribe(this, &ProfileRanking::OnNameChanged);
  Run(ShowAtEndOfFrame());
}

Engine::Routine ProfileRanking::ShowAtEndOfFrame() {
  co_await Engine::EndOfFrame();
  ShowName(onlineName);
  txtIDInProfile->SetText("ID: " + onlineCode);
  // TODO: show the flag of the lower-cased onlineCountry in CoInProfile once PVPSingleton has the flag pictures.
  co_await Engine::Seconds(kAvatarDelay);
  LoadAvatar(fbID);
}

void ProfileRanking::ShowName(const std::string& name) {
  txtName->SetText(name);
  inputField->SetText(name);
}

void ProfileRanking::LoadAvatar(std::string ID) {
  // Replaces a load still running, since OnStart's routine and the login handlers may both ask for
  // a picture.
  avatarTask_.Cancel();
  avatarTask_ = CacheAvatarManager::ShowAvatar(*this, avartar, ID);
}

void ProfileRanking::ButtonProfile() {
  KivManager::Instance()->OpenPopup("UIProfile");
  SoundBase::Play(&SoundBase::Click);
}

void ProfileRanking::SumitName(std::string text) {
  // An empty name is refused: the field gets onlineName back, the account keeps its name and the
  // event is not raised.
  if (text.empty()) return inputField->SetText(onlineName);
  AccountManager::Instance().SetName(text);
  onlineName = text;
  ShowName(onlineName);
  ChangeName.Raise();
}

// The event carries no name, so edits and logins are treated alike: show what the account holds,
// then update the server.
void ProfileRanking::OnNameChanged() {
  Engine::Log::Info("name done enter");
  ShowName(AccountManager::Instance().Name());
  AccountManager::Instance().UpdateToServer("change_name", true);
}
