/*
 * Settles an intercept once as the screen starts: it pays the gold, stores the damage, starts the
 * count-up and then asks for the server update. The damage arrives in a static field, which is
 * overwritten with the amount that was counted, so the number shown agrees with the one stored.
 */
#include "Game/Endless/EndBoss.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Tweens.h"
#include "Engine/UI/SceneLoader.h"
#include "Engine/UI/Text.h"
#include "Game/Endless/ModeScore.h"
#include "Game/Ext/OnlineCache.h"
#include "Game/Foundation/DOTweenExtension.h"
#include "Game/Foundation/Saves/ClientDataCache.h"
#include "Game/Menu/ShowPopUpChoose.h"
#include "Game/NetSdk/Account/AccountManager.h"
#include "Game/Stages/End/EndGameUI.h"

namespace {

using DOTweenExtension::DOTweenExtension::DOTextInt;

constexpr float kCountSeconds = 1;
constexpr ModeScore kInterceptScore{ClientDataCache::BossDamageDealt, ClientDataCache::SetBossDamageDealt,
                                    OnlineCache::InterceptScore, OnlineCache::SetInterceptScore,
                                    EndBoss::kPlausibleDamage};

}  // namespace

REGISTER_COMPONENT(EndBoss);

void EndBoss::Describe(Engine::Schema<EndBoss>& schema) {
  schema.Field("texttotal", &EndBoss::texttotal).Required();
  schema.Field("bl", &EndBoss::bl).Required();
  schema.Operation("ButtonMenu", &EndBoss::ButtonMenu);
}

void EndBoss::OnStart() {
  ShowPopUpChoose::isFightBoss = true;
  PayGold();
  // A play of exactly 7000000 still counts; one point more becomes 0, here and on the screen.
  takeDameBoss = kInterceptScore.AddPlay(takeDameBoss);
  Run(AnimationUI(1));
  // This comes after the gold and the score have been added, so that both already include this
  // play.
  AccountManager::Instance().UpdateToServer("end_intercept", true);
}

Engine::Routine EndBoss::AnimationUI(int fame) {
  co_await Engine::Frames(fame);
  // Kept in a member so that ButtonMenu can kill it. The damage counts up first and the gold
  // follows. The list needs two texts, or at() throws.
  mySequence = Engine::Tweens::NewSequence(this)
                   .Append(DOTextInt(texttotal.at(0), 0, takeDameBoss, kCountSeconds))
                   .Append(DOTextInt(texttotal.at(1), 0, EndGameUI::playerStar, kCountSeconds));
}
