/*
 * Runs the login step of the ranking sign-up. The button starts a login, and the success event
 * leads either to a warning, when the account already holds an id, or to closing the popup and
 * requesting the profile and friends. The profile reply stores name and id, informs the profile
 * panel and the server, and then asks the rankings that exist to load again.
 */
#include "Game/Online/Profile/Register.h"

#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Audio/SoundBase.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/NetSdk/Account/AccountManager.h"
#include "Game/Online/Profile/AccountLinking.h"
#include "Game/Online/Profile/ProfileRanking.h"
#include "Game/Online/Rankings/EventRankingUI.h"
#include "Game/Online/Rankings/UILocalRanking.h"
#include "Game/Online/Social/SocialManager.h"
#include "Platform/Social/Social.h"

REGISTER_COMPONENT(Register);

void Register::Describe(Engine::Schema<Register>& schema) {
  schema.Field("warningNotLogin", &Register::warningNotLogin).Required();
  schema.Operation("ButtonLoginFB", &Register::ButtonLoginFB);
}

void Register::OnEnable() {
  // Heard only while shown; the subscription outlives a hide, so a second show does not add another.
  SocialManager::Instance()->OnFacebookLoginSuccessed.Unsubscribe(this);
  SocialManager::Instance()->OnFacebookLoginSuccessed.Subscribe(this, &Register::OnLoginSucceeded);
}

void Register::ButtonLoginFB() {
  SocialManager::Instance()->FBLogIn();
  SoundBase::Play(&SoundBase::Click);
}

void Register::OnLoginSucceeded() {
  if (!IsActiveAndEnabled()) return;
  // Tested before anything is closed or requested, so an account that is already tied keeps its id
  // and the popup is not closed.
  if (!AccountManager::Instance().FbId().empty()) {
    if (!warningNotLogin->IsActive()) warningNotLogin->SetActive(true);
    return SoundBase::Play(&SoundBase::Click);
  }
  KivManager::Instance()->Back();
  // The popup is closing, so the replies are bound to the manager, which lives on.
  const Engine::Lifetime owner = SocialManager::Instance().Get();
  AccountLinking::RequestProfile(owner, [](const FBUser& user) {
    AccountManager& account = AccountManager::Instance();
    account.SetName(user.name);
    const std::string id = Platform::Social::AccessTokenUserId();
    account.SetFbId(id);
    // The name must be in the account by now, because ProfileRanking's handler reads it from
    // there.
    ProfileRanking::ChangeName.Raise();
    if (const auto profile = ProfileRanking::Instance()) profile->LoadAvatar(id);
    account.UpdateToServer("update_facebook", true);
    if (const auto rankings = UILocalRanking::instance) rankings->GetLeaderboard();
    if (const auto rankings = EventRankingUI::instance) rankings->GetLeaderboard();
  });
  AccountLinking::SendFriends(owner);
  SoundBase::Play(&SoundBase::Click);
}
