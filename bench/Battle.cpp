#include <filesystem>

#include <unistd.h>

#include "Engine/Motion/Pool.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Corvane/Core/BaseEnemy.h"
#include "Game/Corvane/Core/QuickAccess/Player.h"
#include "Game/Foundation/Data/AirCraftHandler.h"
#include "Game/Foundation/Data/UpgradePlayer.h"
#include "Game/Player/Bullets/FriendlyBullet.h"
#include "Game/Player/PlayerAttack.h"
#include "Game/Player/Wingman.h"
#include "Platform/Storage/DataFolder.h"
#include "Support/Bench.h"

/// An enemy that counts the hits it takes, and never dies.
class PracticeTarget : public Corvane::BaseEnemy {
 public:
  void OnTakeDamage(int /*damage*/) override { ++hits; }

  static inline int64_t hits = 0;
};

REGISTER_COMPONENT(PracticeTarget);

namespace {

using Vuzad::Data::AirCraftHandler;
using Vuzad::Data::UpgradeKind;
using Vuzad::Data::UpgradePlayer;

int PooledObjects() {
  int count = 0;
  for (const auto& pool : Engine::Scenes::FindAll<Engine::Pool>()) count += pool->CopiesMade();
  return count;
}

/// Every object there is, shown or hidden, pooled or not.
int AllObjects(const Engine::Object& parent) {
  int count = 0;
  for (const auto& child : parent.ChildList()) count += 1 + AllObjects(*child);
  return count;
}

int AllObjects() {
  int count = 0;
  for (const Engine::Object* root : Engine::Scenes::Roots()) count += AllObjects(*root);
  return count;
}

void OwnTheBest() {
  Engine::Instantiate(Engine::Template::Load("battle/Services"));
  for (const UpgradeKind kind : {UpgradeKind::BulletDamage, UpgradeKind::Wingman}) {
    UpgradePlayer::SaveUpgrade(0, kind, UpgradePlayer::MAX_UPGRADE - 1);
  }
  AirCraftHandler::Instance()->UnlockWingmanKind(0);
}

/// A top-rank plane and its wingman against 60 enemies and some 500 of their bullets. It must run at least 50 times
/// faster than real time, and make no new object once the pools are warm.
void BusyBattle(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / ("veldra-bench-" + std::to_string(getpid()));
  Platform::DataFolder::Open(data);
  OwnTheBest();
  Engine::Instantiate(Engine::Template::Load("battle/Busy"));
  Corvane::QuickAccess::Player::Health()->Respawn();
  RunFrames(60 * Engine::Time::kFramesPerSecond);

  const int warm = PooledObjects(), existing = AllObjects();
  const int64_t hitsBefore = PracticeTarget::hits;
  MeasureFrames(state);
  state.counters["new_objects"] = PooledObjects() - warm;
  state.counters["objects_gained"] = AllObjects() - existing;
  state.counters["enemy_bullets"] = static_cast<double>(PlayerAttack::onScreenBulletList.size());
  state.counters["player_bullets"] = static_cast<double>(Engine::Scenes::FindAll<FriendlyBullet>().size());
  // The plane and its wingman must really be firing into the crowd.
  state.counters["hits"] = {static_cast<double>(PracticeTarget::hits - hitsBefore), benchmark::Counter::kAvgIterations};
  state.counters["wingmen"] = static_cast<double>(Engine::Scenes::FindAll<Wingman>().size());
  state.counters["game_seconds"] = {Engine::Time::kStep, benchmark::Counter::kIsIterationInvariantRate};

  ClearScene();
  Platform::DataFolder::Close();
  std::filesystem::remove_all(data);
}

BENCHMARK(BusyBattle)->Iterations(3600)->Unit(benchmark::kMillisecond);

}  // namespace
