/*
 * Adapts a BattleShip body into a carrier: each update leaves the choice of animation to Steering,
 * which gets the body and lastPos, and SpawnEnemy sets up a repeating launch through FreeWave.
 * Coins go through the shared DropGoldHandler, and the wreck comes from the enemy pool.
 */
#include "Game/Enemy/Carriers/PlaneFather.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Describe.h"
#include "Game/Corvane/Core/Const.h"
#include "Game/Corvane/Core/ExtensionMethods.h"
#include "Game/Corvane/Demo/FreeWave.h"
#include "Game/Enemy/DropGoldHandler.h"
#include "Game/Enemy/Steering.h"
#include "Game/Foundation/Logger.h"

namespace {

constexpr float kLaunchPeriod = 3;
constexpr Engine::Vec2 kWreckOffset{0.64f, 0};

}  // namespace

REGISTER_COMPONENT(PlaneFather);

void PlaneFather::Describe(Engine::Schema<PlaneFather>& schema) {
  schema.Extends<BattleShip>();
  schema.Field("lastPos", &PlaneFather::lastPos);
  schema.Field("anim", &PlaneFather::anim);
  schema.Operation("SpawnEnemy", &PlaneFather::SpawnEnemy);
  schema.Operation("DropStar", &PlaneFather::DropStar);
  schema.Operation("DropRandomStar", &PlaneFather::DropRandomStar);
  schema.Operation("SetObjectDie", &PlaneFather::SetObjectDie);
}

void PlaneFather::OnStart() { thisTrans = Owner(); }

void PlaneFather::OnUpdate() {
  if (anim) Steering::PlayDirection(*anim, Owner(), lastPos);
}

void PlaneFather::SpawnEnemy() {
  // Without a FreeWave this logs one error and sets up no timer. The launch looks it up again, so
  // a later absence merely skips that launch.
  if (!Corvane::Demo::FreeWave::Instance()) return Vorn::Logger::LogError("PlaneFather: the scene has no FreeWave");
  const auto launch = [this] {
    if (const auto registry = Corvane::Demo::FreeWave::Instance()) registry->StartTurn("FreeTurn1", Owner());
  };
  Corvane::ExtensionMethods::DoActionEveryTime(*this, kLaunchPeriod, launch, true);
}

// The template is ignored, so DropRandomStar can pass an empty one; the handler chooses the coin
// and the amount.
void PlaneFather::DropStar(Engine::Template /*coin*/) {
  DropGoldHandler::Instance()->DropGold(Owner().Position(), DropGoldHandler::ObjectDropper::Enemy);
}

void PlaneFather::SetObjectDie(Engine::Template wreck) {
  // A carrier at (10, 4) leaves its wreck at (10.64, 4).
  if (wreck) Corvane::Const::EnemyPool()->Spawn(wreck, Owner().Position() + kWreckOffset);
}
