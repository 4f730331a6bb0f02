/*
 * Checks how long a Ref stays valid once its object or component is destroyed. Destruction takes
 * effect at the end of the frame, so the tests look at the references before and after RunFrames.
 */
#include "Engine/Core/Ref.h"
#include "Support/EngineTest.h"
#include "Support/Probe.h"

namespace {

using namespace Engine;

using RefTest = EngineTest;

TEST_F(RefTest, AReferenceHoldsUntilTheEndOfTheFrameThenReadsEmptyAndThrows) {
  const Ref<Object> ship = Object::Create("Ship");
  const Ref<Probe> probe = ship->Add<Probe>();
  const Ref<Component> asComponent = probe;
  const Ref<Probe> gun = Object::Create("Gun", ship)->Add<Probe>();
  const Ref<Probe> spare = ship->Add<Probe>();

  EXPECT_EQ(asComponent.As<Probe>(), probe);
  EXPECT_FALSE(asComponent.As<Object>());
  EXPECT_FALSE(probe == spare);

  spare->DestroyComponent();
  ship->Destroy();
  // Gun is a child of the ship and goes down with it, yet within this frame all three still read
  // as alive.
  EXPECT_TRUE(probe && gun && spare);
  RunFrames();
  for (const Ref<Probe>& gone : {probe, gun, spare}) {
    EXPECT_FALSE(gone);
    EXPECT_EQ(gone.Get(), nullptr);
    // Get gives null for a reference whose target is gone, while the arrow throws instead of
    // following it.
    EXPECT_THROW(gone->Add(1), std::logic_error);
  }
  EXPECT_FALSE(ship || asComponent || asComponent.As<Probe>());
  EXPECT_FALSE(Lifetime(probe).IsAlive());
  EXPECT_EQ(Ref<Probe>(), Ref<Probe>(nullptr));
}

TEST_F(RefTest, DestroyingOneComponentLeavesItsObjectAndADoomedComponentDoesNotStart) {
  const Ref<Object> ship = Object::Create("Ship");
  const Ref<Probe> probe = ship->Add<Probe>();
  probe->DestroyComponent();
  RunFrames();
  EXPECT_FALSE(probe);
  EXPECT_TRUE(ship);
  EXPECT_FALSE(ship->Get<Probe>());
  // Wake and enable have already run when the component is destroyed, but start has not, so the
  // journal goes from enable straight to disable and destroy.
  EXPECT_THAT(Probe::TakeJournal(), testing::ElementsAre("Ship wake", "Ship enable", "Ship disable", "Ship destroy"));
}

}  // namespace
