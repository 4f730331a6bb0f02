#pragma once

#include <functional>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Time/Routine.h"

namespace Corvane {
class BaseEnemy;
}
namespace Engine {
class Animator;
class Object;
class RigidBody;
}  // namespace Engine

/// The rules that enemies and guns turn by. Each is one frame's step.
namespace Steering {

/// Turns the object's right axis towards the player, by the body's angular velocity. Leaves the unit vector from the
/// player to the object in `point2Target`, and how far it is off course (-1 to 1) in `value`.
void HomingTurn(Engine::RigidBody& body, Engine::Vec2 player, float gain, Engine::Vec2& point2Target, float& value);
/// The same turn, and flies along that axis.
void HomingSteer(Engine::RigidBody& body, Engine::Vec2 player, float speed, float gain, Engine::Vec2& point2Target,
                 float& value);

/// Turns the object's bottom, which is where an enemy has its nose, towards a direction. Returns the angle it aims for.
float TwistTurn(Engine::Object& object, Engine::Vec2 direction, float gain);
/// Closes `gain` x the frame time of the gap to an angle, the shortest way round.
void EaseAngle(Engine::Object& object, float angle, float gain);

/// Plays "Right", "Left" or "Fly" by how the object has moved since `lastPos`, which it then updates.
void PlayDirection(Engine::Animator& animator, const Engine::Object& object, Engine::Vec2& lastPos);

// Run these on the steering component. They take a step in each later frame, and end for good once the enemy has
// died or its turn has run out.
Engine::Routine WhileAlive(Engine::Ref<Corvane::BaseEnemy> enemy, std::function<void()> step);
/// The step gets the player's position, and frames without a player are skipped.
Engine::Routine WhileHunting(Engine::Ref<Corvane::BaseEnemy> enemy, std::function<void(Engine::Vec2 player)> step);

}  // namespace Steering
