/*
 * Checks that a Pool hands out copies of templates, takes them back and reuses them without
 * building new ones. The Probe on the template keeps a journal of its callbacks, which shows
 * whether a copy was made afresh or only switched on again. Pooler is tried as well, across a
 * change of scene.
 */
#include "Engine/Motion/Pool.h"
#include "Support/EngineTest.h"
#include "Support/Probe.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

class PoolTest : public EngineTest {
 protected:
  PoolTest() {
    AddFile("templates/Foe.yaml", "Probe:");
    LoadSceneText(R"(children:
      - {name: Foes, Pool: [{template: Foe, count: 2}]}
      - {name: Turn, position: [5, 0]})");
    pool = Pool::Named("Foes");
    foe = Template::Load("Foe");
  }

  Ref<Pool> pool;
  Template foe;
};

TEST_F(PoolTest, ReusesCopiesAsTheyWereLeft) {
  // The pool holds two copies by now, but none has been woken.
  EXPECT_THAT(Probe::TakeJournal(), IsEmpty());
  const Ref<Object> copy = pool->Spawn(foe, {1, 2}, 90, Named("Turn"));
  // The position is given in the world: (1, 2) under a parent at (5, 0) is (-4, 2) locally.
  EXPECT_EQ(copy->LocalPosition(), Vec2(-4, 2));
  copy->Get<Probe>()->number = 7;
  RunFrames();

  pool->Despawn(copy, pool->Owner());
  // Returning a copy twice must not list it twice, or the last Spawn below would hand it out while
  // it is in use.
  pool->Despawn(copy);
  EXPECT_FALSE(pool->IsSpawned(copy));
  EXPECT_EQ(pool->SpawnNamed("Foe"), copy);
  RunFrames();
  // Reuse sets the placement anew but leaves component fields alone. Wake and start ran once, and
  // the second use adds only disable and enable.
  EXPECT_EQ(copy->Get<Probe>()->number, 7);
  EXPECT_EQ(copy->Angle(), 0);
  EXPECT_THAT(Probe::TakeJournal(), ElementsAre("Foe wake", "Foe enable", "Foe start", "Foe disable", "Foe enable"));

  EXPECT_NE(pool->Spawn(foe), copy);
  EXPECT_EQ(pool->CopiesMade(), 2);
  EXPECT_THROW(pool->SpawnNamed("Friend"), std::out_of_range);
}

TEST_F(PoolTest, ACopyThatWentDownWithItsParentIsNotHandedOut) {
  const Ref<Object> copy = pool->Spawn(foe, {.parent = Named("Turn")});
  pool->Despawn(copy);
  // The returned copy still hangs under Turn and is doomed with it, but references read as alive
  // until the frame ends. Spawn follows in the same frame and has to pass it over.
  Named("Turn")->Destroy();
  const Ref<Object> next = pool->Spawn(foe);
  RunFrames();
  EXPECT_TRUE(pool->IsSpawned(next));
  EXPECT_FALSE(pool->IsSpawned(copy));
}

TEST_F(PoolTest, AParticleEffectReturnsItselfEachTime) {
  AddFile("templates/Puff.yaml", "ParticleSystem: {burst: 3, life: 0.5}");
  // The second round shows that a reused effect plays and returns again. With a life of 0.5 it is
  // out at 0.4 seconds and back at 0.7.
  for (int use = 0; use < 2; ++use) {
    const Ref<Object> puff = pool->Spawn(Template::Load("Puff"));
    RunSeconds(0.4);
    EXPECT_TRUE(pool->IsSpawned(puff));
    RunSeconds(0.3);
    EXPECT_FALSE(pool->IsSpawned(puff));
  }
}

TEST_F(PoolTest, PoolsDieWithTheirScene) {
  const Ref<Object> first = Pooler::Spawn(foe);
  LoadSceneText("children: []");
  EXPECT_FALSE(first || Pool::Named("Foes"));
  // The template loaded before the change of scene still works, and Pooler starts over with copies
  // of the new scene.
  const Ref<Object> second = Pooler::Spawn(foe);
  Pooler::Despawn(second);
  EXPECT_EQ(Pooler::Spawn(foe), second);
}
