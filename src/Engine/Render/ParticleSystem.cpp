/*
 * Simulates particles and draws them, and converts the ranges that their starting values are
 * picked from. Restart arms the flags and the clock, and each late update then advances the
 * simulation: Step ages, moves and drops old particles before Emit adds new ones through Spawn.
 * Play, Stop, Clear and IsAlive reach across the layers found through the owner, while clock,
 * flags and random source belong to a single system.
 */
#include "Engine/Render/ParticleSystem.h"

#include <fmt/format.h>

#include "Engine/Core/Strings.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Describe.h"

namespace Engine {
namespace {

constexpr size_t kMostParticles = 2000;

// Each run differs from the last, yet the same game gives the same picture.
RandomSource seeds;

}  // namespace

// Without dots the whole text is parsed as min and copied to max, so 2 becomes 2..2, while 1..3 is
// split into 1 and 3.
Spread Spread::FromValue(const Value& from) {
  const std::string text = from.AsText();
  const size_t dots = text.find("..");
  const std::optional<double> min = ParseReal(Trim(std::string_view(text).substr(0, dots)));
  const std::optional<double> max = dots == text.npos ? min : ParseReal(Trim(std::string_view(text).substr(dots + 2)));
  if (!min || !max) from.FailExpecting("a number, or a range such as 1..3");
  return {static_cast<float>(*min), static_cast<float>(*max)};
}

Value Spread::ToValue() const { return min == max ? Value(min) : Value(fmt::format("{}..{}", min, max)); }

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
  schema.Field("sprite", &ParticleSystem::sprite);
  schema.Extends<Visual>();
  schema.Field("additive", &ParticleSystem::additive);
  schema.Field("playOnEnable", &ParticleSystem::playOnEnable);
  schema.Field("delay", &ParticleSystem::delay);
  schema.Field("burst", &ParticleSystem::burst);
  schema.Field("rate", &ParticleSystem::rate);
  schema.Field("duration", &ParticleSystem::duration);
  schema.Field("loop", &ParticleSystem::loop);
  schema.Field("prewarm", &ParticleSystem::prewarm);
  schema.Field("realTime", &ParticleSystem::realTime);
  schema.Field("radius", &ParticleSystem::radius);
  schema.Field("box", &ParticleSystem::box);
  schema.Field("direction", &ParticleSystem::direction);
  schema.Field("arc", &ParticleSystem::arc);
  schema.Field("speed", &ParticleSystem::speed);
  schema.Field("drag", &ParticleSystem::drag);
  schema.Field("gravity", &ParticleSystem::gravity);
  schema.Field("local", &ParticleSystem::local);
  schema.Field("life", &ParticleSystem::life);
  schema.Field("size", &ParticleSystem::size);
  schema.Field("angle", &ParticleSystem::angle);
  schema.Field("spin", &ParticleSystem::spin);
  schema.Field("stretch", &ParticleSystem::stretch);
  schema.Field("sizes", &ParticleSystem::sizes);
  schema.Field("colors", &ParticleSystem::colors);
  schema.Field("fade", &ParticleSystem::fade);
  schema.Operation("Play", &ParticleSystem::Play);
  schema.Operation("Stop", &ParticleSystem::Stop);
  schema.Operation("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::Play() {
  for (const Ref<ParticleSystem>& layer : Owner().GetAllInChildren<ParticleSystem>()) layer->Restart();
}

// Living particles play out their lives, and finishDue_ stays set, so a layer stopped while
// playing can still raise Finished once nothing is left.
void ParticleSystem::Stop() {
  for (const Ref<ParticleSystem>& layer : Owner().GetAllInChildren<ParticleSystem>()) layer->emitting_ = false;
}

void ParticleSystem::Clear() {
  for (const Ref<ParticleSystem>& layer : Owner().GetAllInChildren<ParticleSystem>()) layer->particles_.clear();
}

bool ParticleSystem::IsAlive() const {
  const auto isBusy = [](const auto& layer) {
    return layer->IsActiveAndEnabled() && (layer->emitting_ || !layer->particles_.empty());
  };
  return isBusy(this) || std::ranges::any_of(Owner().GetAllInChildren<ParticleSystem>(), isBusy);
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
  particles_.clear();
  emitting_ = finishDue_ = false;
}

void ParticleSystem::OnLateUpdate() {
  // Real time leaps after a suspend, so a frame of it counts as one step here.
  const auto step = static_cast<float>(Time::kStep);
  // Enough steps run at once to span the longest life: with life.max 2, that is 2 *
  // Time::kFramesPerSecond of them.
  if (std::exchange(prewarmDue_, false)) {
    for (int frame = 0; frame < life.max * Time::kFramesPerSecond; ++frame) Step(step);
  }
  Step(realTime ? step : Time::Delta());
  if (!finishDue_ || IsAlive()) return;
  // Lowered before the event, so that a handler which calls Play can set it again for the next run
  // without losing it.
  finishDue_ = false;
  Finished.Raise();
}

void ParticleSystem::Restart() {
  random_ = RandomSource(seeds.Next());
  emitting_ = burstDue_ = finishDue_ = true;
  prewarmDue_ = prewarm;
  clock_ = -delay;
  owed_ = 0;
  // Otherwise the first particles could be strung out from where the previous run ended.
  lastOrigin_.reset();
}

void ParticleSystem::Step(float seconds) {
  for (Particle& particle : particles_) Move(particle, seconds);
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  // Emitting last keeps newborns, which Spawn has already moved by their age, from moving twice in
  // one frame.
  if (emitting_) Emit(seconds);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
  particle.age += seconds;
  // Dividing, rather than subtracting a share, lets strong drag slow a particle without reversing
  // it: drag 3 over half a second divides by 2.5.
  particle.velocity = (particle.velocity + gravity * seconds) / (1 + drag * seconds);
  particle.position += particle.velocity * seconds;
  particle.angle += particle.spin * seconds;
}

void ParticleSystem::Emit(float seconds) {
  const Vec2 origin = Owner().Position();
  const Vec2 previous = std::exchange(lastOrigin_, origin).value_or(origin);
  clock_ += seconds;
  if (clock_ < 0) return;

  if (std::exchange(burstDue_, false)) {
    for (int i = 0; i < burst; ++i) Spawn(origin, 0);
  }
  // Each is born at its own moment of the frame, so a fast emitter leaves an even trail rather than clumps.
  for (owed_ += rate * seconds; owed_ >= 1; owed_ -= 1) {
    // With 0.5 owed, rate 100 and a step of 0.02, owed_ becomes 2.5: two are born, aged 0.015 and
    // 0.005, three quarters and one quarter of the way back to the previous origin. The 0.5 left
    // over carries into the next frame.
    const float age = (owed_ - 1) / rate;
    Spawn(Lerp(origin, previous, seconds > 0 ? age / seconds : 0), age);
  }

  const bool isOver = duration ? clock_ >= *duration : rate <= 0;
  if (!isOver) return;
  emitting_ = burstDue_ = loop && duration;
  // Keeps the overshoot, so that loops do not drift: a clock of 1.01 with duration 1 goes on from
  // 0.01.
  clock_ -= duration.value_or(0);
}

void ParticleSystem::Spawn(Vec2 origin, float age) {
  if (particles_.size() >= kMostParticles) return;
  // Subtracting half centres the arc on direction: a Fraction of 0.75 with arc 90 turns by 22.5
  // beyond it.
  const Vec2 heading = Rotated({1, 0}, direction + arc * (random_.Fraction() - 0.5f));
  const Vec2 inBox = box * Vec2{random_.Fraction() - 0.5f, random_.Fraction() - 0.5f};
  Particle particle{.position = inBox + heading * radius.Pick(random_),
                    .velocity = heading * speed.Pick(random_),
                    .life = life.Pick(random_),
                    .size = size.Pick(random_),
                    .angle = angle.Pick(random_),
                    .spin = spin.Pick(random_)};
  if (!local) {
    // It leaves with the object's turn and scale, but falls in the world's direction.
    const Affine& toWorld = Owner().ToWorld();
    // The birthplace carries the scale, so it is divided out of the vectors below, which a scale
    // of 0 would not allow.
    const float scale = glm::length(toWorld.y);
    if (scale == 0) return;
    particle.birthplace = {{scale, 0}, {0, scale}, origin};
    particle.position = toWorld.Vector(particle.position) / scale;
    particle.velocity = toWorld.Vector(particle.velocity) / scale;
    particle.angle += Owner().Angle();
  }
  Move(particle, age);
  // Strictly less also drops a life of 0, so DrawParticle can divide by life.
  if (particle.age < particle.life) particles_.push_back(particle);
}

void ParticleSystem::Draw(DrawList& list) {
  list.SetBlend(additive ? Blend::Additive : Blend::Normal);
  for (const Particle& particle : particles_) {
    if (!local) list.SetTransform(particle.birthplace);
    DrawParticle(list, sprite ? sprite : Sprite::Glow(), particle);
  }
}

void ParticleSystem::DrawParticle(DrawList& list, const Sprite& look, const Particle& particle) const {
  const float t = particle.age / particle.life;
  const Color shade = color * colors.At(t) * kWhite.WithAlpha(fade.At(t));
  // The size sets the width, and the height follows the sprite's proportions: 64 by 32 at size 2
  // gives 2 by 1 while sizes is 1.
  const Vec2 extent = look.Size() * (particle.size * sizes.At(t) / look.Size().x);
  const Vec2 travel = particle.velocity * stretch;
  const float streak = glm::length(travel);
  // A streaking particle points along its travel and ignores its angle; without a streak there is
  // no direction to normalise, so the angle decides.
  const Vec2 up = streak > 0 ? travel / streak : Rotated({0, 1}, particle.angle);
  const Vec2 toTop = up * ((extent.y + streak) / 2), toRight = Vec2(up.y, -up.x) * (extent.x / 2);
  const Vec2 at = particle.position;
  list.Quad(look, extent,
            {{{at - toRight - toTop, {0, 0}, shade},
              {at + toRight - toTop, {1, 0}, shade},
              {at + toRight + toTop, {1, 1}, shade},
              {at - toRight + toTop, {0, 1}, shade}}});
}

}  // namespace Engine
