// N bullets cross a 9 x 16 field and wrap, past 100 swaying targets that count their enters: once on the engine, and
// once as sensors in a Box2D world. "enters" is the count over the warm-up, which is the same flight in both.
#include <box2d/box2d.h>

#include "Engine/Core/Random.h"
#include "Engine/Motion/Pool.h"
#include "Engine/Scene/Describe.h"
#include "Support/Bench.h"

namespace {

using Engine::Vec2;

constexpr Vec2 kField{9, 16};
constexpr int kTargets = 100;
constexpr float kBulletRadius = 0.1f;
constexpr float kTargetRadius = 0.4f;
constexpr float kBulletSpeed = 8;
constexpr float kStep = Engine::Time::kStep;
/// Long enough for every bullet to cross the field.
constexpr int kWarmUpFrames = 125;

std::vector<Vec2> Scatter(int64_t count, uint64_t seed) {
  Engine::RandomSource random(seed);
  std::vector<Vec2> points(count);
  for (Vec2& point : points) point = Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)} * kField;
  return points;
}

std::vector<Vec2> BulletStarts(const benchmark::State& state) { return Scatter(state.range(0), 1); }

/// The time that each bullet takes a frame. It stays level from one count to the next while the cost grows in step with
/// the count.
void CountSecondsABullet(benchmark::State& state) {
  state.counters["seconds_a_bullet"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
std::vector<Vec2> TargetHomes() { return Scatter(kTargets, 2); }

Vec2 Fly(Vec2 bullet) {
  const float y = bullet.y + kBulletSpeed * kStep;
  return {bullet.x, y > kField.y / 2 ? y - kField.y : y};
}

Vec2 Sway(Vec2 home, int frame) { return home + Vec2(0.5f * std::sin(frame * kStep * 2 + home.y), 0); }

}  // namespace

class StormBullet : public Engine::Component {
  void OnUpdate() override { Owner().SetLocalPosition(Fly(Owner().LocalPosition())); }
};

class StormTarget : public Engine::Component {
 public:
  void OnTriggerEnter(Engine::Collider&) override { ++enters; }

  static inline int enters = 0;

 private:
  void OnWake() override {
    home_ = Owner().LocalPosition();
    OnUpdate();
  }
  void OnUpdate() override { Owner().SetLocalPosition(Sway(home_, frame_++)); }

  Vec2 home_{0};
  int frame_ = 0;
};

REGISTER_COMPONENT(StormBullet);
REGISTER_COMPONENT(StormTarget);

namespace {

void BulletStorm(benchmark::State& state) {
  const auto bullet = Engine::Template::Load("storm/Bullet");
  const auto target = Engine::Template::Load("storm/Target");
  for (const Vec2 home : TargetHomes()) Engine::Pooler::Spawn(target, {.position = home});
  for (const Vec2 start : BulletStarts(state)) Engine::Pooler::Spawn(bullet, {.position = start});

  StormTarget::enters = 0;
  RunFrames(kWarmUpFrames);
  state.counters["enters"] = StormTarget::enters;
  MeasureFrames(state);
  CountSecondsABullet(state);
  ClearScene();
}

class Box2DField : b2ContactListener {
 public:
  explicit Box2DField(const std::vector<Vec2>& starts) {
    world_.SetContactListener(this);
    for (const Vec2 home : homes_) targets_.push_back(AddSensor(Sway(home, 0), kTargetRadius, kTarget, kBullet));
    for (const Vec2 start : starts) bullets_.push_back(AddSensor(start, kBulletRadius, kBullet, kTarget));
  }

  void RunFrame() {
    world_.Step(kStep, 1, 1);
    ++frame_;
    for (size_t i = 0; i < targets_.size(); ++i) Move(*targets_[i], Sway(homes_[i], frame_));
    for (b2Body* bullet : bullets_) Move(*bullet, Fly({bullet->GetPosition().x, bullet->GetPosition().y}));
  }

  int enters = 0;

 private:
  enum Category : uint16_t { kBullet = 1, kTarget = 2 };

  static void Move(b2Body& body, Vec2 to) { body.SetTransform({to.x, to.y}, 0); }

  b2Body* AddSensor(Vec2 position, float radius, Category category, Category meets) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.allowSleep = false;
    definition.position = {position.x, position.y};
    b2CircleShape circle;
    circle.m_radius = radius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.isSensor = true;
    fixture.filter.categoryBits = category;
    fixture.filter.maskBits = meets;

    b2Body* body = world_.CreateBody(&definition);
    body->CreateFixture(&fixture);
    return body;
  }

  void BeginContact(b2Contact*) override { ++enters; }

  b2World world_{{0, 0}};
  std::vector<Vec2> homes_ = TargetHomes();
  std::vector<b2Body*> targets_, bullets_;
  int frame_ = 0;
};

void Box2DStorm(benchmark::State& state) {
  Box2DField field(BulletStarts(state));
  for (int frame = 0; frame < kWarmUpFrames; ++frame) field.RunFrame();
  state.counters["enters"] = field.enters;
  for ([[maybe_unused]] auto iteration : state) field.RunFrame();
  CountSecondsABullet(state);
}

// Fixed counts, because finding a count would warm each field up several times over.
BENCHMARK(BulletStorm)->Arg(1000)->Arg(5000)->Arg(20000)->Iterations(1200)->Unit(benchmark::kMillisecond);
BENCHMARK(Box2DStorm)->Arg(1000)->Arg(5000)->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
