#pragma once

#include <string_view>

#include "Engine/Motion/Pool.h"

/// The names that every battle scene uses, and the pools behind them. A pool is empty outside a battle.
namespace Corvane::Const {

inline constexpr std::string_view enemyPoolName = "EnemyPool";
inline constexpr std::string_view explosiveName = "ExplosionPool";
inline constexpr std::string_view itemPoolName = "ItemPool";
inline constexpr std::string_view pathPool = "PathPool";
/// The tag of the zone outside the picture where enemies, bullets and pick-ups leave the game.
inline constexpr std::string_view deadZone = "DeadZone";

inline Engine::Ref<Engine::Pool> EnemyPool() { return Engine::Pool::Named(enemyPoolName); }
inline Engine::Ref<Engine::Pool> ExplosionPool() { return Engine::Pool::Named(explosiveName); }
inline Engine::Ref<Engine::Pool> ItemPool() { return Engine::Pool::Named(itemPoolName); }
inline Engine::Ref<Engine::Pool> PathPool() { return Engine::Pool::Named(pathPool); }

/// The pools' own objects, which despawned copies are put back under.
Engine::Ref<Engine::Object> EnemyPoolTransform();
Engine::Ref<Engine::Object> ExplosionPoolTransform();

}  // namespace Corvane::Const
