#include "Engine/Core/Variables.h"
#include "Engine/Scene/Describe.h"
#include "Support/EngineTest.h"
#include "Support/Probe.h"

namespace {

using namespace Engine;
using testing::HasSubstr;

struct Lamp : Component {};
struct RedLamp : Lamp {};

struct LightSwitch : Component {
  static void Describe(Schema<LightSwitch>& schema) { schema.Field("lamp", &LightSwitch::lamp); }

  Ref<Lamp> lamp;
};

REGISTER_COMPONENT(Lamp);
REGISTER_COMPONENT(RedLamp);
REGISTER_COMPONENT(LightSwitch);

class SceneBuildTest : public EngineTest {
 protected:
  static std::string TextOf(const std::string& path) { return Named(path)->Get<Probe>()->text; }
};

TEST_F(SceneBuildTest, ASceneLoadedAgainFollowsTheGlobalsOfTheMoment) {
  Variables::DefineGlobal("flavour", "sweet");
  AddFile("templates/Cake.yaml", "Probe: {text: $flavour}");
  AddFile("scenes/Bakery.yaml", "children: [{use: Cake}, {name: Sign, Probe: {text: $flavour shop}}]");
  LoadSceneText("children: [{name: Street}]", "Street");

  LoadScene("Bakery");
  EXPECT_EQ(TextOf("Cake"), "sweet");
  LoadScene("Street");
  LoadScene("Bakery");
  EXPECT_EQ(TextOf("Sign"), "sweet shop");

  Variables::DefineGlobal("flavour", "sour");
  LoadScene("Bakery");
  EXPECT_EQ(TextOf("Cake"), "sour");
  EXPECT_EQ(TextOf("Sign"), "sour shop");
}

TEST_F(SceneBuildTest, EachLoadBuildsObjectsOfItsOwn) {
  LoadSceneText("children: [{name: Counter, Probe: {number: 1, buddy: Counter}}]", "Shop");
  Named("Counter")->Get<Probe>()->number = 5;
  Named("Counter")->SetName("Till");
  LoadScene("Shop");
  const Ref<Probe> counter = Named("Counter")->Get<Probe>();
  EXPECT_EQ(counter->number, 1);
  EXPECT_EQ(counter->buddy, counter);
  EXPECT_FALSE(Named("Till"));
}

// Which classes a component is of is remembered for each pair of classes, so a base, a subclass and an unrelated class
// must each get their own answer for the same component.
TEST_F(SceneBuildTest, AReferenceToABaseClassFindsTheClosestOfItsSubclasses) {
  LoadSceneText(R"(
children:
  - name: Room
    children:
      - {name: Switch, LightSwitch: {lamp: nearest}}
      - {name: Bulb, RedLamp: }
  - {name: Hall, Lamp: , LightSwitch: {lamp: nearest}}
)");
  const Ref<Object> bulb = Named("Bulb"), hall = Named("Hall");
  EXPECT_EQ(Named("Switch")->Get<LightSwitch>()->lamp, bulb->Get<Lamp>());
  EXPECT_EQ(hall->Get<LightSwitch>()->lamp, hall->Get<Lamp>());
  EXPECT_TRUE(bulb->Get<RedLamp>());
  EXPECT_FALSE(hall->Get<RedLamp>());
  EXPECT_FALSE(bulb->Get<LightSwitch>());
  EXPECT_FALSE(bulb->Get<Probe>());
}

TEST_F(SceneBuildTest, TwoLampsAsCloseAsEachOtherAreAnError) {
  AddFile("scenes/Porch.yaml", R"(
children:
  - {name: Switch, LightSwitch: {lamp: nearest}}
  - {name: Left, Lamp: }
  - {name: Right, RedLamp: }
)");
  EXPECT_THAT([] { Scenes::Build("Porch"); },
              testing::ThrowsMessage<DataError>(HasSubstr("could be 'Left' or 'Right'")));
}

}  // namespace
