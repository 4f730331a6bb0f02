/*
 * Checks when component hooks run and what ends them, mostly through the journal in which Probe
 * notes its wake, enable, start, disable, destroy and quit. TakeJournal also empties the journal,
 * so each expectation sees just what happened since the last call. Objects come from scene text or
 * Object::Create, and RunFrames moves the engine on. Later tests cover exceptions in hooks and
 * callbacks, background loading, searches and changes of parent.
 */
#include "Engine/Application.h"
#include "Engine/Core/Completions.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Time/Tweens.h"
#include "Support/EngineTest.h"
#include "Support/Probe.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, ASceneWakesEverythingThenStartsEverythingThenSaysSo) {
  // The handler notes on whichever Probe The finds, so the journal shows both when the change is
  // announced and which Probe is found then.
  Scenes::Changed.Subscribe(kForever, [](const std::string& name) { The<Probe>()->Note("in " + name); });
  LoadSceneText(R"(
children:
  - {name: A, Probe: , children: [{name: Off, Probe: {enabled: false}}, {name: Hidden, active: false, Probe: }]}
  - {name: B, Probe: }
)",
                "First");
  // A disabled component still wakes but is neither enabled nor started, while one on an inactive
  // object does not even wake. The scene is announced after the last start.
  EXPECT_THAT(Probe::TakeJournal(),
              ElementsAre("A wake", "A enable", "Off wake", "B wake", "B enable", "A start", "B start", "A in First"));

  Named("B")->KeepAcrossScenes();
  LoadSceneText("children: []", "Second");
  // Off was never enabled, so it is destroyed without a disable. Hidden never woke and leaves no
  // entry at all. B was kept, so it is the Probe that notes the new scene.
  EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A disable", "A destroy", "Off destroy", "B in Second"));

  Application::Shutdown();
  EXPECT_THAT(Probe::TakeJournal(), ElementsAre("B quit", "B disable", "B destroy"));
}

TEST_F(LifecycleTest, StartComesOnceAndNeverForADoomedObject) {
  const Ref<Probe> pooled = Object::Create("Pooled")->Add<Probe>();
  Object::Create("Doomed")->Add<Probe>()->Owner().Destroy();
  // Throws away the wake and enable entries, so that the expectation below begins with the first
  // frame.
  Probe::TakeJournal();
  RunFrames();
  pooled->Owner().SetActive(false);
  RunFrames();
  pooled->Owner().SetActive(true);
  RunFrames();
  // Doomed was marked for destruction before its first frame, so it goes without a start. Pooled
  // is enabled again later but not started a second time.
  EXPECT_THAT(Probe::TakeJournal(),
              ElementsAre("Pooled start", "Doomed disable", "Doomed destroy", "Pooled disable", "Pooled enable"));
  // Of the three frames, the middle one passes while the object is inactive.
  EXPECT_EQ(pooled->updates, 2);
}

TEST_F(LifecycleTest, ATreeStartedNowStartsWithinItOnceAndInTheFramesOrder) {
  const Ref<Probe> outside = Object::Create("Outside")->Add<Probe>();
  const Ref<Object> wave = Object::Create("Wave");
  const Ref<Probe> first = Object::Create("First", wave)->Add<Probe>();
  const Ref<Probe> off = Object::Create("Off", wave)->Add<Probe>();
  off->SetEnabled(false);
  const Ref<Object> hidden = Object::Create("Hidden", wave);
  // Deactivated before the Probe is added, so that component has not woken yet and wakes only once
  // the object is shown.
  hidden->SetActive(false);
  hidden->Add<Probe>();
  Object::Create("Doomed", wave)->Add<Probe>()->Owner().Destroy();
  const Ref<Probe> last = Object::Create("Last", Object::Create("Deep", wave))->Add<Probe>();
  Probe::TakeJournal();

  wave->StartNow();
  // Outside is not in the tree, Off is disabled, Hidden is inactive and Doomed is about to go,
  // which leaves two starts, in tree order.
  EXPECT_THAT(Probe::TakeJournal(), ElementsAre("First start", "Last start"));
  wave->StartNow();
  EXPECT_THAT(Probe::TakeJournal(), IsEmpty());

  // The frame's pass starts the rest, and not again those that started early; their first update is in this frame.
  RunFrames();
  EXPECT_THAT(Probe::TakeJournal(), ElementsAre("Outside start", "Doomed disable", "Doomed destroy"));
  EXPECT_EQ(first->updates, 1);
  EXPECT_EQ(last->updates, 1);
  EXPECT_EQ(outside->updates, 1);

  // A disabled component starts once it is enabled, in the frame's pass or earlier when asked.
  off->SetEnabled(true);
  hidden->SetActive(true);
  wave->StartNow();
  // The first three entries come from SetEnabled and SetActive at once; only the two starts come
  // from StartNow.
  EXPECT_THAT(Probe::TakeJournal(),
              ElementsAre("Off enable", "Hidden wake", "Hidden enable", "Off start", "Hidden start"));
  RunFrames();
  EXPECT_THAT(Probe::TakeJournal(), IsEmpty());
}

/// Asks for its object's starts as soon as it wakes.
class EagerStarter : public Component {
 protected:
  void OnWake() override { Owner().StartNow(); }
};

REGISTER_COMPONENT(EagerStarter);

TEST_F(LifecycleTest, AStartAskedForWhileASceneWakesWaitsForTheLastWake) {
  LoadSceneText("children: [{name: A, Probe: , EagerStarter: }, {name: B, Probe: }]");
  // A asks for its start during its own wake, yet B wakes first, so a start can rely on every
  // object of the scene being awake.
  EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A wake", "A enable", "B wake", "B enable", "A start", "B start"));
}

TEST_F(LifecycleTest, AnObjectDestroyedInItsOwnEventLastsTheFrame) {
  const Ref<Probe> probe = Object::Create("Ship")->Add<Probe>();
  probe->fired.Subscribe(probe, [&] { probe->Owner().Destroy(); });
  probe->fired.Subscribe(probe, [&] { probe->Add(1); });
  probe->fired.Raise();
  // Destroy only marks the object, so the second subscriber still runs and the component can be
  // read until the frame ends.
  EXPECT_EQ(probe->number, 1);
  RunFrames();
  EXPECT_FALSE(probe);
  // A reference to a destroyed component turns false, and following it throws instead of touching
  // freed memory.
  EXPECT_THROW(probe->Add(1), std::logic_error);
}

TEST_F(LifecycleTest, AnExceptionEndsOnlyItsHookAndNamesTheObject) {
  LoadSceneText("children: [{name: Fleet, children: [{name: Bad, Probe: }, {name: Good, Probe: }]}]");
  ExpectError("Fleet/Bad (Probe): followed an empty reference to Probe");
  const Ref<Probe> bad = Named("Bad")->Get<Probe>();
  // The buddy was never set, so following it throws inside the update hook.
  bad->onUpdate = [&] { bad->buddy->Add(1); };
  RunFrames(2);
  // The hook is called again in the next frame after its exception, and Good, which comes after
  // Bad, misses no update.
  EXPECT_EQ(bad->updates, 2);
  EXPECT_EQ(Named("Good")->Get<Probe>()->updates, 2);
}

TEST_F(LifecycleTest, AnExceptionInACallbackEndsOnlyThatCallbackAndNamesItsOwner) {
  LoadSceneText("children: [{name: Fleet, children: [{name: Bad, Probe: }]}]");
  const Ref<Probe> bad = Named("Bad")->Get<Probe>();
  const auto thrower = [](const char* where) {
    return [where] { throw std::runtime_error(std::string("boom in ") + where); };
  };
  // One entry for each way to hand over a callback with an owner, in the order of the names below.
  // The tween lasts 0.05 seconds, three frames at 60 a second, so the ten frames that follow are
  // enough for it to complete.
  const std::function<void()> schedulers[] = {
      [&] { bad->fired.Subscribe(bad, thrower("an event")); },
      [&] { DelayedCall(bad, 0, thrower("a timer")); },
      [&] { Tweens::Between(bad, 0, 1, 0.05f, [](float) {}).OnComplete(bad, thrower("a tween")); },
      [&] { Completions::Post(bad, thrower("a completion")); },
  };
  for (const char* where : {"an event", "a timer", "a tween", "a completion"}) {
    ExpectError(std::string("Fleet/Bad (Probe): boom in ") + where);
  }
  for (const auto& schedule : schedulers) schedule();
  bad->fired.Subscribe(bad, [&] { bad->Add(1); });
  DelayedCall(bad, 0, [&] { bad->Add(10); });
  bad->fired.Raise();
  RunFrames(10);
  // The subscriber and the timer made after the throwing ones still run: 1 + 10 = 11.
  EXPECT_EQ(bad->number, 11);
  EXPECT_EQ(bad->updates, 10);
}

TEST_F(LifecycleTest, ABackgroundLoadCanBeHeldAndWorksAtTimeScaleZero) {
  AddFile("scenes/Next.yaml", "children: [{name: A, Probe: }]");
  Time::SetScale(0);
  const auto load = Scenes::LoadInBackground("Next");
  // Set before a frame runs, so that the load stops at kReady with nothing of the scene awake.
  load->allowActivation = false;
  RunFrames(5);
  EXPECT_EQ(load->progress, SceneLoad::kReady);
  EXPECT_THAT(Probe::TakeJournal(), IsEmpty());
  load->allowActivation = true;
  RunFrames();
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(Scenes::ActiveName(), "Next");
}

TEST_F(LifecycleTest, SearchesSkipInactiveObjectsButPathsDoNot) {
  LoadSceneText(R"(
children:
  - name: Top
    children:
      - {name: Hidden, active: false, tag: Foe, Probe: }
      - {name: Off, tag: Foe, Probe: {enabled: false}}
)");
  // Hidden comes first in the tree but is skipped. A disabled component on an active object is
  // still found.
  EXPECT_EQ(Scenes::Find<Probe>()->Owner().Name(), "Off");
  EXPECT_EQ(Scenes::FindWithTag("Foe")->Name(), "Off");
  EXPECT_EQ(Scenes::FindAll<Probe>(Search::IncludeInactive).size(), 2);
  EXPECT_TRUE(Scenes::FindObject("Top/Hidden"));
}

TEST_F(LifecycleTest, ANewParentKeepsThePlaceInTheWorld) {
  LoadSceneText("children: [{name: Arm, position: [1, 0], angle: 90, scale: 2}, {name: Hand, position: [1, 4]}]");
  const Ref<Object> hand = Named("Hand");
  hand->SetParent(Named("Arm"));
  // The hand is (0, 4) away from the arm. Turned back by 90 degrees that is (4, 0), and halved for
  // the arm's scale it is (2, 0). The tolerance allows for rounding in the rotation.
  EXPECT_LT(glm::distance(hand->LocalPosition(), {2, 0}), 1e-5);
  EXPECT_EQ(hand->LocalScale(), Vec2(0.5f));
  EXPECT_EQ(hand->Angle(), 0);
  Named("Arm")->Rotate(90);
  // The arm now stands at 180 degrees, so the local (2, 0) is doubled and turned to (-4, 0), which
  // added to (1, 0) gives (-3, 0).
  EXPECT_LT(glm::distance(hand->Position(), {-3, 0}), 1e-5);
}

}  // namespace
