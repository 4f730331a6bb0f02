/*
 * Builds tweens by giving `Timeline::Start` a function that reads the start value and returns the
 * change to apply. `ValueTo` blends plain values, `AngleTo` turns angles and `Wobble` swings
 * around a resting value; the public functions choose one of these and the property it works on.
 * Since the reading waits until the timeline begins, a tween sets out from wherever the object is
 * by then. The killing functions only choose which timelines match, and leave the rest to
 * `Timeline::KillWhere`.
 */
#include "Engine/Time/Tweens.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/Component.h"
#include "Engine/Time/Timeline.h"

namespace Engine::Tweens {
namespace {

constexpr int kX = 0, kY = 1;
// How far, in degrees, each jolt of a shake may stray from going straight back.
constexpr float kShakeScatter = 60;

/// A pair of an object's accessors.
template <class T>
struct Property {
  // Pointers to members, so one builder serves each property of the same type.
  T (Object::*get)() const;
  void (Object::*set)(T);
};

constexpr Property<Vec2> kPosition{&Object::Position, &Object::SetPosition};
constexpr Property<Vec2> kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property<Vec2> kScale{&Object::LocalScale, &Object::SetLocalScale};
constexpr Property<float> kAngle{&Object::Angle, &Object::SetAngle};
constexpr Property<float> kLocalAngle{&Object::LocalAngle, &Object::SetLocalAngle};

// These measure the distance of a change, which `BySpeed` divides by the speed to get the
// duration.
float Magnitude(float value) { return std::abs(value); }
float Magnitude(Vec2 value) { return glm::length(value); }
// Counts alpha as a fourth dimension; `std::hypot` takes three values at most, hence the nesting.
float Magnitude(Color value) { return std::hypot(std::hypot(value.r, value.g, value.b), value.a); }

template <class T, class Setter>
Timeline::Change Blend(T from, T to, Setter set) {
  // The end value is set as given, because interpolating in floats may miss it by a little. All is
  // captured by copy, since the function outlives this call.
  return {[=](float progress) { set(progress == 1 ? to : Lerp(from, to, progress)); }, Magnitude(to - from)};
}

template <class T, class Getter, class Setter>
Tween ValueTo(Lifetime target, Getter get, Setter set, T to, float seconds) {
  return Tween(Timeline::Start(target, seconds, [=](bool relative) {
    const T from = get();
    // From 10, a `to` of 5 ends at 5, or at 15 if relative.
    return Blend(from, relative ? from + to : to, set);
  }));
}

template <class T>
auto Getter(Ref<Object> object, Property<T> property) {
  // The object is not tested here. It must also be the tween's target, because the timeline checks
  // that before it reads or applies.
  return [=] { return (*object.*property.get)(); };
}

template <class T>
auto Setter(Ref<Object> object, Property<T> property) {
  return [=](T value) { (*object.*property.set)(value); };
}

Tween VectorTo(Ref<Object> object, Property<Vec2> property, Vec2 to, float seconds) {
  return ValueTo(object, Getter(object, property), Setter(object, property), to, seconds);
}

Tween AxisTo(Ref<Object> object, Property<Vec2> property, int axis, float to, float seconds) {
  const auto get = [=] { return Getter(object, property)()[axis]; };
  const auto set = [=](float value) {
    // Reads the whole vector afresh each time, so that tweens of X and Y can run together without
    // undoing each other.
    Vec2 whole = Getter(object, property)();
    whole[axis] = value;
    Setter(object, property)(whole);
  };
  return ValueTo(object, get, set, to, seconds);
}

Tween AngleTo(Ref<Object> object, Property<float> property, float to, float seconds) {
  return Tween(Timeline::Start(object, seconds, [=](bool relative) {
    const float from = Getter(object, property)();
    // From 350 to 10 the shortest way is +20, so the angle runs up to 370 and not back through
    // 180. A relative 720 makes two full turns.
    return Blend(from, from + (relative ? to : DeltaAngle(from, to)), Setter(object, property));
  }));
}

/// Visits offsets from the start value, one a swing and each weaker than the last, and comes back.
template <class T, class Swing>
Tween Wobble(Ref<Object> object, Property<T> property, float seconds, int vibrato, Swing swing) {
  // At least two swings, one out and one back. A `vibrato` of 10 over half a second gives 5.
  const int swings = std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2);
  std::vector<T> offsets(swings + 1, T(0));
  // The first and last offsets stay zero, so the motion starts and ends at rest. With 5 swings the
  // ones between are weighted 1, 0.8, 0.6 and 0.4. They are made in order, which a swing that
  // keeps state relies on.
  for (int i = 0; i + 1 < swings; ++i) offsets[i + 1] = swing(i) * (1 - static_cast<float>(i) / swings);

  const auto prepare = [=](bool /*relative*/) {
    // The resting value is read when the tween begins, but the offsets are already fixed, so a
    // restart repeats the same motion.
    return Timeline::Change{[=, rest = Getter(object, property)()](float progress) {
      const float along = Clamp01(progress) * swings;
      // At progress 0.5 with 5 swings, `along` is 2.5: half of the time from offset 2 to offset 3.
      // At progress 1 the limit keeps `leg + 1` inside the list, and the last offset, zero, is
      // reached.
      const int leg = std::min(static_cast<int>(along), swings - 1);
      Setter(object, property)(rest + Lerp(offsets[leg], offsets[leg + 1], Eased(Ease::OutQuad, along - leg)));
    }};
  };
  // Linear as a whole, because each leg has its own easing.
  return Tween(Timeline::Start(object, seconds, prepare)).Eased(Ease::Linear);
}

}  // namespace

Tween To(Lifetime target, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
  return ValueTo(target, std::move(get), std::move(set), to, seconds);
}

Tween To(Lifetime target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds) {
  return ValueTo(target, std::move(get), std::move(set), to, seconds);
}

Tween To(Lifetime target, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds) {
  return ValueTo(target, std::move(get), std::move(set), to, seconds);
}

Tween Between(Lifetime target, float from, float to, float seconds, std::function<void(float)> set) {
  // A fixed start value, so a relative tween counts from `from`.
  const auto get = [from] { return from; };
  return ValueTo(target, get, std::move(set), to, seconds);
}

Sequence NewSequence(Lifetime owner) {
  // Has no length until parts are added. Left empty, it would complete and end on the next frame.
  const Sequence sequence(Timeline::Start(owner, 0, {}));
  // With any other ease the parts would not run at their own pace.
  sequence.Eased(Ease::Linear);
  return sequence;
}

Tween Move(Ref<Object> object, Vec2 to, float seconds) { return VectorTo(object, kPosition, to, seconds); }
Tween MoveX(Ref<Object> object, float to, float seconds) { return AxisTo(object, kPosition, kX, to, seconds); }
Tween MoveY(Ref<Object> object, float to, float seconds) { return AxisTo(object, kPosition, kY, to, seconds); }

Tween LocalMove(Ref<Object> object, Vec2 to, float seconds) { return VectorTo(object, kLocalPosition, to, seconds); }

Tween LocalMoveX(Ref<Object> object, float to, float seconds) {
  return AxisTo(object, kLocalPosition, kX, to, seconds);
}

Tween LocalMoveY(Ref<Object> object, float to, float seconds) {
  return AxisTo(object, kLocalPosition, kY, to, seconds);
}

Tween Scale(Ref<Object> object, Vec2 to, float seconds) { return VectorTo(object, kScale, to, seconds); }
Tween Scale(Ref<Object> object, float to, float seconds) { return Scale(object, Vec2(to), seconds); }

Tween Rotate(Ref<Object> object, float to, float seconds) { return AngleTo(object, kAngle, to, seconds); }
Tween LocalRotate(Ref<Object> object, float to, float seconds) { return AngleTo(object, kLocalAngle, to, seconds); }

Tween PunchScale(Ref<Object> object, Vec2 punch, float seconds, int vibrato, float elasticity) {
  // A punch of 0.2 with an elasticity of 0.5 over 5 swings visits 0.2, -0.08, 0.12, -0.04 and 0.
  return Wobble(object, kScale, seconds, vibrato,
                [=](int swing) { return swing % 2 == 0 ? punch : -elasticity * punch; });
}

Tween ShakePosition(Ref<Object> object, float strength, float seconds, int vibrato) {
  static RandomSource random;
  return Wobble(object, kLocalPosition, seconds, vibrato, [strength, angle = random.Range(0.0f, 360.0f)](int) mutable {
    // Each jolt turns by 120 to 240 degrees from the last, so it crosses to roughly the other
    // side. The lambda is mutable to carry the angle from one swing to the next.
    angle += 180 + random.Range(-kShakeScatter, kShakeScatter);
    return Rotated({strength, 0}, angle);
  });
}

Tween ShakeRotation(Ref<Object> object, float strength, float seconds, int vibrato) {
  return Wobble(object, kLocalAngle, seconds, vibrato,
                [=](int swing) { return swing % 2 == 0 ? strength : -strength; });
}

void Kill(Lifetime target, Ending ending) {
  Timeline::KillWhere([&](const Timeline& timeline) { return timeline.Target() == target; }, ending);
}

void KillOn(Ref<Object> object, Ending ending) {
  if (!object) return;
  Kill(object, ending);
  // A tween made for a component has that component as its target, so killing by the object alone
  // would not match it.
  for (const Ref<Component>& component : object->GetAll<Component>()) Kill(component, ending);
}

void KillId(std::string_view id, Ending ending) {
  // Tweens without an id hold an empty one, so an empty search must match nothing, or it would
  // kill them all.
  Timeline::KillWhere([&](const Timeline& timeline) { return !id.empty() && timeline.id == id; }, ending);
}

void KillAll(Ending ending) {
  Timeline::KillWhere([](const Timeline&) { return true; }, ending);
}

}  // namespace Engine::Tweens
