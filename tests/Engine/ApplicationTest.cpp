/*
 * Runs a single frame in which every kind of step has something to do, and compares the order in
 * which they report. Component hooks and free callbacks all go through Step, which keeps the first
 * report of each kind.
 */
#include "Engine/Application.h"
#include "Engine/Core/Completions.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Time/Tweens.h"
#include "Support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

std::vector<std::string> steps;

/// Writes each kind of step the first time that it comes, saying whether the back key had been taken in by then.
void Step(const std::string& what) {
  const std::string step = what + (Input::BackWentDown() ? "" : " (before input)");
  if (std::ranges::find(steps, step) == steps.end()) steps.push_back(step);
}

class Stage : public Component {
 public:
  void OnTriggerEnter(Collider&) override { Step("contact"); }

 protected:
  void OnStart() override {
    Step("start");
    // The routine is started here but reports only once the frame's end resumes it.
    Run(AtEndOfFrame());
  }
  void OnDestroy() override { Step("destroy"); }

 private:
  void OnUpdate() override { Step("update"); }
  void OnLateUpdate() override { Step("late update"); }
  Routine AtEndOfFrame() {
    co_await EndOfFrame();
    Step("end of frame");
  }
};

using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, AFrameRunsItsStepsInOrder) {
  // The layer file pairs Foe with Shot, and both balls are created in the same place, so they
  // touch in the first frame.
  AddFile("layers.yaml", "Foe: [Shot]\nShot:");
  AddFile("scenes/Next.yaml", "children: []");
  for (const char* layer : {"Foe", "Shot"}) {
    const Ref<Object> ball = Object::Create(layer);
    ball->Add<CircleCollider>()->SetLayer(Layer::Named(layer));
  }
  Named("Foe")->Add<Stage>();
  Scenes::Changed.Subscribe(kForever, [] { Step("scene change"); });

  Completions::Post(kForever, [] { Step("completion"); });
  // The press marks when input is taken in: a step that runs earlier does not see it and is noted
  // as before input.
  Input::Feed::PressBack();
  DelayedCall(kForever, 0, [] { Step("timer"); });
  Tweens::Between(kForever, 0, 1, 1, [](float) { Step("tween"); });
  // Destruction is asked for before the frame runs, yet is reported after the end of frame, which
  // shows that it is deferred.
  Object::Create("Doomed")->Add<Stage>()->Owner().Destroy();
  Scenes::Load("Next");
  RunFrames();

  EXPECT_THAT(steps, ElementsAre("completion (before input)", "contact", "start", "update", "timer", "tween",
                                 "late update", "end of frame", "destroy", "scene change"));
}

}  // namespace
