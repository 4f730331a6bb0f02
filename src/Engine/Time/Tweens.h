#pragma once

#include <functional>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Time/Tween.h"

namespace Engine {

class Object;

/// Makes and kills tweens. Those of colours and of the UI are in `Engine/UI/UiTweens.h`.
namespace Tweens {

// ---- Any value. The tween ends with `target`, so the functions may rely on it.

/// From what `get` gives when the tween begins.
Tween To(Lifetime target, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween To(Lifetime target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds);
Tween To(Lifetime target, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds);
Tween Between(Lifetime target, float from, float to, float seconds, std::function<void(float)> set);

/// An empty sequence, to be filled at once.
Sequence NewSequence(Lifetime owner);

// ---- Objects

Tween Move(Ref<Object> object, Vec2 to, float seconds);
Tween MoveX(Ref<Object> object, float to, float seconds);
Tween MoveY(Ref<Object> object, float to, float seconds);
Tween LocalMove(Ref<Object> object, Vec2 to, float seconds);
Tween LocalMoveX(Ref<Object> object, float to, float seconds);
Tween LocalMoveY(Ref<Object> object, float to, float seconds);
Tween Scale(Ref<Object> object, Vec2 to, float seconds);
Tween Scale(Ref<Object> object, float to, float seconds);
/// These take the shortest way round, but a `Relative` one turns by the whole angle.
Tween Rotate(Ref<Object> object, float to, float seconds);
Tween LocalRotate(Ref<Object> object, float to, float seconds);

/// Springs out by `punch` and settles where it began. `vibrato` is swings a second, and `elasticity` how far it swings
/// to the other side, from 0 to 1.
Tween PunchScale(Ref<Object> object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// These jitter, less and less, and end where they began.
Tween ShakePosition(Ref<Object> object, float strength, float seconds, int vibrato = 10);
Tween ShakeRotation(Ref<Object> object, float strength, float seconds, int vibrato = 10);

// ---- Killing. A tween in a sequence only goes with the sequence.

/// Those made for this very object, component or owner.
void Kill(Lifetime target, Ending ending = Ending::Abandon);
/// Those of the object and of all its components.
void KillOn(Ref<Object> object, Ending ending = Ending::Abandon);
void KillId(std::string_view id, Ending ending = Ending::Abandon);
void KillAll(Ending ending = Ending::Abandon);

}  // namespace Tweens
}  // namespace Engine
