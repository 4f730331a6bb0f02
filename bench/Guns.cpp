#include "Engine/Motion/Bullet.h"
#include "Engine/Motion/Pool.h"
#include "Engine/Scene/Describe.h"
#include "Support/Bench.h"

/// Releases its bullet at the first contact.
class SpentOnContact : public Engine::Component {
 public:
  void OnTriggerEnter(Engine::Collider&) override { Owner().Get<Engine::Bullet>()->Release(); }
};

REGISTER_COMPONENT(SpentOnContact);

namespace {

/// Guns of every pattern fire into a wall that takes their bullets back. No shot may allocate.
void Guns(benchmark::State& state) {
  Engine::Instantiate(Engine::Template::Load("guns/Range"));
  RunFrames(60 * Engine::Time::kFramesPerSecond);
  MeasureFrames(state);
  state.counters["bullets"] = Engine::Bullet::ThePool()->CopiesMade();
  ClearScene();
}

BENCHMARK(Guns)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
