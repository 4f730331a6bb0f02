/*
 * Fills the profile panel each time it is shown and carries a social login through to the account.
 * The panel's state is the index in _currentChosen, which ShowPlane turns into a marker and three
 * upgrade texts, and fbID, from which the avatar is loaded. The login button only starts the
 * login; its success comes back as a SocialManager event to OnLoginSucceeded, which pays the
 * reward and requests the profile and friends. The profile reply then writes the account first and
 * tells ProfileRanking after that.
 */
#include "Game/Online/Profile/PlayerInfo.h"

#include "Engine/Core/Format.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Ext/OnlineCache.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Data/GameUnit.h"
#include "Game/Foundation/Data/UpgradePlayer.h"
#include "Game/Foundation/Helper.h"
#include "Game/Foundation/Localization/ScriptLocalization.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Game/NetSdk/Account/AccountManager.h"
#include "Game/Online/Avatars/CacheAvatarManager.h"
#include "Game/Online/Profile/AccountLinking.h"
#include "Game/Online/Profile/ProfileRanking.h"
#include "Game/Online/PvP/PVPSingleton.h"
#include "Game/Online/Rankings/UILocalRanking.h"
#include "Game/Online/Social/SocialManager.h"
#include "Platform/Storage/Preferences.h"

REGISTER_COMPONENT(PlayerInfo);

namespace {

using Vuzad::Data::UpgradeKind;
using Vuzad::Data::UpgradePlayer;

std::string UpgradeLine(const std::string& title, int aircraft, UpgradeKind kind) {
  const int value = UpgradePlayer::GetValueUpgradeAircraft(static_cast<Vuzad::Data::AirCraftKind>(aircraft), kind);
  return Engine::Format("{0}: {1}", title, value);
}

}  // namespace

void PlayerInfo::Describe(Engine::Schema<PlayerInfo>& schema) {
  schema.Field("avartarInProfile", &PlayerInfo::avartarInProfile).Required();
  schema.Field("flag", &PlayerInfo::flag);
  schema.Field("btnLoginfb", &PlayerInfo::btnLoginfb).Required();
  schema.Field("dmg", &PlayerInfo::dmg).Required();
  schema.Field("fuel", &PlayerInfo::fuel).Required();
  schema.Field("drone", &PlayerInfo::drone).Required();
  schema.Field("playerCurChoosse", &PlayerInfo::playerCurChoosse);
  schema.Field("listPlane", &PlayerInfo::listPlane);
  schema.Field("txtLevel", &PlayerInfo::txtLevel).Required();
  schema.Operation("ChangePlane", &PlayerInfo::ChangePlane);
  schema.Operation("ButtonLoginFb", &PlayerInfo::ButtonLoginFb);
}

void PlayerInfo::OnWake() { fbID = AccountManager::Instance().FbId(); }

void PlayerInfo::OnEnable() {
  // Browsing with ChangePlane moves only _currentChosen, so each showing starts again from the
  // aircraft in ShowPopUpChoose.
  ShowPlane(ShowPopUpChoose::curPlayer);
  txtLevel->SetText(Engine::Format("{0}: {1},{2},{3}", ScriptLocalization::name_level(),
                                   ClientDataCache::LevelHighestNormalMode(), ClientDataCache::LevelHighestHardMode(),
                                   ClientDataCache::LevelHighestCrazyMode()));
  if (flag) flag->SetSprite(FlagOf(OnlineCache::Country()));
  const auto aircraft = Vuzad::Data::AirCraftHandler::Instance();
  // Covers are only taken off here, not put back, and an empty slot in the list is skipped.
  for (size_t i = 0; i < listPlane.size(); ++i)
    if (listPlane[i] && aircraft->IsUnlockAircraftAt(static_cast<int>(i))) listPlane[i]->SetActive(false);

  // On a first login the flag is not yet set here, so the avatar comes with the profile reply;
  // from then on it is loaded here and OnLoginSucceeded only hides the button.
  if (Platform::Preferences::GetInt(CheckLoginfb) == 1) {
    ShowOwnAvatar();
    if (const auto profile = ProfileRanking::Instance()) profile->LoadAvatar(fbID);
  }
  // Heard only while shown; the subscription outlives a hide, so a second show does not add another.
  SocialManager::Instance()->OnFacebookLoginSuccessed.Unsubscribe(this);
  SocialManager::Instance()->OnFacebookLoginSuccessed.Subscribe(this, &PlayerInfo::OnLoginSucceeded);
  // A login that succeeded while the panel was hidden was ignored by the handler, so the state is
  // checked again at each showing.
  OnLoginSucceeded();
  isLoaded = fbID.empty();
}

void PlayerInfo::ShowPlane(int index) {
  _currentChosen = index;
  Helper::ShowOnly(playerCurChoosse, index);
  dmg->SetText(UpgradeLine(ScriptLocalization::upgrade_title_DMG(), index, UpgradeKind::BulletDamage));
  fuel->SetText(UpgradeLine(ScriptLocalization::upgrade_title_FUEL(), index, UpgradeKind::Fuel));
  drone->SetText(UpgradeLine(ScriptLocalization::upgrade_title_DRONE(), index, UpgradeKind::Wingman));
}

void PlayerInfo::ChangePlane(int index) {
  SoundBase::Play(&SoundBase::Click);
  // The aircraft already shown and a locked one change nothing, though the click is still heard.
  if (index != _currentChosen && Vuzad::Data::AirCraftHandler::Instance()->IsUnlockAircraftAt(index)) ShowPlane(index);
}

void PlayerInfo::ButtonLoginFb() {
  SocialManager::Instance()->FBLogIn();
  SoundBase::Play(&SoundBase::Click);
}

void PlayerInfo::ShowOwnAvatar() {
  // The earlier load is cancelled first, so that a late picture cannot replace the one for the
  // current fbID.
  avatarTask_.Cancel();
  avatarTask_ = CacheAvatarManager::ShowAvatar(*this, avartarInProfile, fbID);
}

void PlayerInfo::OnLoginSucceeded() {
  if (!IsActiveAndEnabled() || !SocialManager::Instance()->IsLoginFB()) return;
  btnLoginfb->Owner().SetActive(false);
  // The reward and the linking happen once for an installation.
  if (Platform::Preferences::GetInt(CheckLoginfb) == 1) return;
  // Set before the reward and the requests, so a repeated success event returns above instead of
  // paying a second time.
  Platform::Preferences::SetInt(CheckLoginfb, 1);
  Vuzad::Data::GameUnit::Instance()->AddStar(kFirstLoginGold);
  AccountLinking::RequestProfile(this, [this](const FBUser& user) {
    AccountManager& account = AccountManager::Instance();
    account.SetFbId(user.id);
    account.SetName(user.name);
    fbID = user.id;
    // ProfileRanking's handler reads the name back from AccountManager and sends an update to the
    // server, so SetName must come before this.
    ProfileRanking::ChangeName.Raise();
    ShowOwnAvatar();
    if (const auto profile = ProfileRanking::Instance()) profile->LoadAvatar(fbID);
  });
  AccountLinking::SendFriends(this);
}

// Nothing starts it, and no content can: it is not one of the described operations.
Engine::Routine PlayerInfo::ReloadLeaderboardSoon() {
  co_await Engine::Seconds(0.1);
  if (const auto rankings = UILocalRanking::instance) rankings->ReloadLeaderboard();
}
